#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// Development labels that can be placed in island scenes.
void RegisterDebugViewComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// Development labels of the expedition.
void RegisterPickaxeDebugComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

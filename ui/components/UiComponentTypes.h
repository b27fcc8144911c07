#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The small scene components templates may name.
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

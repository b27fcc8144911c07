#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The components of the expedition's units.
void RegisterPickaxeUnitComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

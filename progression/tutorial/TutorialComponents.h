#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The tutorial presentation's components that templates name.
void RegisterTutorialComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

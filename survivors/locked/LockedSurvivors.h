#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The component types of the castaways waiting on the map, for templates and scenes.
void RegisterLockedSurvivorComponents(engine::ComponentRegistry& components);

}  // namespace campfire

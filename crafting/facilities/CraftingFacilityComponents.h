#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The refinery, workshop, observatory and lost temple buildings of the map.
void RegisterCraftingFacilityComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

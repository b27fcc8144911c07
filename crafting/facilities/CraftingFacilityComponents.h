#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// What the buildings answer to the screens below them (the storage window's tab locks).
void BindCraftingFacilities(GameBindings& bindings);

// The refinery, workshop, observatory and lost temple buildings of the map.
void RegisterCraftingFacilityComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

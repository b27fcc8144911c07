#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The component types of the crafting, recipe, craft-upgrade, observatory and temple screens.
void RegisterCraftingUiComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The objectives popup and the next-region window: their asset configuration and template types.
void BindObjectivesPopup(GameBindings& bindings);
void RegisterObjectivesPopupComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

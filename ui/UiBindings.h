#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The folder's one entry: the windows, screens, HUD, navigation bar and hiders in the game
// context, and the UI component types that templates and scenes may name.
void BindUi(GameBindings& bindings, engine::ComponentRegistry& components);

}  // namespace campfire

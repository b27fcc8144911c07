#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The folder's one entry: the island world's models, signals, commands and records in the game
// context, and the component types its templates and scenes may name.
void BindWorld(GameBindings& bindings, engine::ComponentRegistry& components);

}  // namespace campfire

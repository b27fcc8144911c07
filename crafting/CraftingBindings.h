#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The folder's one entry: its part of the game context and the component types its
// templates and scenes may name.
void BindCrafting(GameBindings& bindings, engine::ComponentRegistry& components);

}  // namespace campfire

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The folder's one entry: the application core's part of the game context and the start-up
// chains, and the component types of the core that templates and scenes may name.
void BindCore(GameBindings& bindings, engine::ComponentRegistry& components);

}  // namespace campfire

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The application core's part of the game context and the start-up chains.
void BindCore(GameBindings& bindings);
// The component types of the core that templates and scenes may name.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace campfire

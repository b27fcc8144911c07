#pragma once

namespace engine {
class ComponentRegistry;
}
namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

class GameBindings;

// The folder's one entry: its part of the game context and the component types its
// templates and scenes may name.
void BindUnits(GameBindings& bindings, engine::ComponentRegistry& components);
// The component types alone, for rigs that build units without a game.
void RegisterUnitsComponents(engine::ComponentRegistry& components);
// The tasks the units' trees may name, each once (the units' tree library registers them).
void RegisterUnitTasks(engine::bt::TaskRegistry& tasks);

}  // namespace campfire

#pragma once

namespace engine {
class ComponentRegistry;
}
namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

// Map combat's part of the units bindings: the enemy and soul modules, the enemy spawner, and
// the battle, reward and soul tasks.
void RegisterBattleComponents(engine::ComponentRegistry& r);
void RegisterBattleTasks(engine::bt::TaskRegistry& t);

}  // namespace campfire

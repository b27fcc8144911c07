#pragma once

namespace engine {
class ComponentRegistry;
}
namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

class GameBindings;

// The slime waves' records, signals, commands, components and tree tasks.
void BindSlimes(GameBindings& b);
void RegisterSlimesComponents(engine::ComponentRegistry& r);
void RegisterSlimeTasks(engine::bt::TaskRegistry& t);

}  // namespace campfire

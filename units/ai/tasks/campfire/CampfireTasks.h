#pragma once

namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

// The campfire and health tasks and the health and unit conditions of the units' trees.
void RegisterCampfireTasks(engine::bt::TaskRegistry& tasks);

}  // namespace campfire

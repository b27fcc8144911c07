#pragma once

namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

// The tasks and conditions of a survivor's haul, registered with the trees' run time.
class GatheringTasks {
public:
    static void Register(engine::bt::TaskRegistry& tasks);
};

}  // namespace campfire

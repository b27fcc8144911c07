#pragma once

#include <memory>
#include <string>

namespace engine::platform {

// A cheap, copyable view of one task submitted to a ThreadPool. A default-constructed handle
// stands for no task and counts as done.
class TaskHandle {
public:
    TaskHandle() = default;

    // True once the task's function has returned, also when it threw.
    bool IsDone() const;
    // True when the task threw (or could not run); only meaningful once IsDone().
    bool Failed() const;
    // What the task threw, empty when it did not fail. Only meaningful once IsDone().
    std::string Error() const;
    // Blocks until IsDone().
    void Wait() const;

    bool Valid() const { return static_cast<bool>(_state); }

private:
    friend class ThreadPool;
    struct State;

    static TaskHandle Create();
    // Called once by the worker that ran the task.
    void Finish(bool failed, std::string error) const;

    std::shared_ptr<State> _state;
};

}  // namespace engine::platform

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine::platform {

// Work handed to the main thread from anywhere: Post may be called from any thread; the runtime
// runs what was posted once per frame, on the main thread, before the frame's updates, in
// posting order. A task that throws is logged and the others still run.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    // Runs the tasks posted so far; tasks they post wait for the next call.
    void RunPending();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

}  // namespace engine::platform

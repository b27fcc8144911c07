/*
 * Collects tasks under a mutex and runs them in batches outside it. RunPending swaps the whole
 * list out first, so a running task can call Post without deadlocking.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine::platform {

void MainThreadQueue::Post(std::function<void()> task) {
    // An empty std::function would throw when called, so it is dropped here.
    if (!task) return;
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(_mutex);
        tasks.swap(_tasks);
    }
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            engine::log::Error(std::string("MAIN THREAD :: a posted task failed: ") + e.what());
        } catch (...) {
            engine::log::Error("MAIN THREAD :: a posted task failed");
        }
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _tasks.empty();
}

}  // namespace engine::platform

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/TaskHandle.h"

namespace engine::platform {

// A fixed set of worker threads running submitted tasks in submission order. Submit may be
// called from any thread, including from inside a task. Exceptions thrown by a task are caught,
// logged and recorded on its handle.
class ThreadPool {
public:
    // At least one worker is started, whatever `workers` says.
    explicit ThreadPool(unsigned workers);
    // Runs every task already submitted, then joins the workers.
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    TaskHandle Submit(std::function<void()> task);

    unsigned WorkerCount() const { return static_cast<unsigned>(_workers.size()); }

    // Blocks until no task is queued or running (tasks a task submits included).
    void WaitIdle();

private:
    using Job = std::pair<std::function<void()>, TaskHandle>;

    void WorkerLoop();
    static void Run(Job& job);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    int _busy = 0;
    std::deque<Job> _queue;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

}  // namespace engine::platform

/*
 * Runs queued jobs on worker threads and reports each outcome through the job's handle. Submit
 * queues a job and wakes one worker, which takes it in WorkerLoop and calls Run outside the lock.
 * `_mutex` guards `_queue`, `_busy` and `_stopping`.
 */
#include "engine/platform/ThreadPool.h"

#include <exception>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace engine::platform {

ThreadPool::ThreadPool(unsigned workers) {
    const unsigned count = workers == 0 ? 1 : workers;
    _workers.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        try {
            _workers.emplace_back([this] { WorkerLoop(); });
        } catch (const std::system_error& e) {
            // Keep whatever started; with none, Submit runs tasks on the caller's thread.
            engine::log::Error(std::string("POOL :: cannot start a worker thread: ") + e.what());
            break;
        }
    }
}

ThreadPool::~ThreadPool() {
    {
        // Setting the flag under the lock keeps it from landing between a worker's check and its
        // sleep; that worker would miss the wake-up and join would hang.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

TaskHandle ThreadPool::Submit(std::function<void()> task) {
    Job job{std::move(task), TaskHandle::Create()};
    // Copied first, because the job is moved into the queue below.
    TaskHandle handle = job.second;
    if (_workers.empty()) {
        Run(job);
        return handle;
    }
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
    return handle;
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            // When stopping, keep draining: tasks already handed out must still finish.
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Past the wait, an empty queue can only mean that the pool is stopping.
            if (_queue.empty()) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            // Raised in the same locked step as the pop, so WaitIdle cannot see an empty queue
            // while this job is still uncounted.
            ++_busy;
        }
        Run(job);
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

void ThreadPool::WaitIdle() {
    if (_workers.empty()) return;
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
}

void ThreadPool::Run(Job& job) {
    bool failed = false;
    std::string error;
    try {
        if (!job.first) throw std::bad_function_call();
        job.first();
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
        error = "unknown exception";
    }
    // Free the task's captures before reporting done, so a waiter sees them released.
    job.first = nullptr;
    if (failed) engine::log::Error("POOL :: a worker task failed: " + error);
    job.second.Finish(failed, std::move(error));
}

}  // namespace engine::platform

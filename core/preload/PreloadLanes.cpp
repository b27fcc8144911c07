/*
 * Runs queued work on a capped number of pool tasks. Add starts a lane only below the cap, a lane
 * drains the shared queue until it is empty, and the destructor waits for the lane count to reach
 * 0. One mutex guards both queue and count.
 */
#include "core/preload/PreloadLanes.h"

#include <exception>
#include <utility>

#include "engine/platform/ThreadPool.h"

namespace campfire {

// With a cap of 0 no lane would ever start, so 0 or less becomes 1.
PreloadLanes::PreloadLanes(engine::platform::ThreadPool& workers, int lanes) : _workers(workers), _maxLanes(lanes < 1 ? 1 : lanes) {}

PreloadLanes::~PreloadLanes() {
    std::unique_lock lock(_shared->mutex);
    _shared->queue.clear();
    _shared->idle.wait(lock, [this] { return _shared->lanes == 0; });
}

std::shared_ptr<const PreloadLanes::Document> PreloadLanes::Add(std::function<void()> work) {
    auto document = std::make_shared<Document>();
    document->work = std::move(work);
    bool startLane = false;
    {
        std::lock_guard lock(_shared->mutex);
        _shared->queue.push_back(document);
        if (_shared->lanes < _maxLanes) {
            ++_shared->lanes;
            startLane = true;
        }
    }
    // The task shares ownership of the state, so the mutex outlives a lane that is just leaving.
    if (startLane) _workers.Submit([shared = _shared] { RunLane(shared); });
    return document;
}

int PreloadLanes::Active() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->lanes;
}

void PreloadLanes::RunLane(const std::shared_ptr<Shared>& shared) {
    while (true) {
        std::shared_ptr<Document> document;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->queue.empty()) {
                // Lowered under the lock that saw the queue empty, so a concurrent Add either
                // feeds this lane or starts another.
                --shared->lanes;
                shared->idle.notify_all();
                return;
            }
            document = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        try {
            document->work();
        } catch (const std::exception& e) {
            document->error = e.what();
            if (document->error.empty()) document->error = "an exception";
        } catch (...) {
            document->error = "an exception";
        }
        document->work = nullptr;  // what it captured goes with the work, on this thread
        // Set last: whoever sees Done() true also sees the final error.
        document->done.store(true, std::memory_order_release);
    }
}

}  // namespace campfire

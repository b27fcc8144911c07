#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine::platform {
class ThreadPool;
}

namespace campfire {

// The worker side of the start-up preloads: documents run on worker threads in the order they
// are added, at most `lanes` at once, and a lane that finishes one takes the next at once,
// without waiting for the main thread's next frame. The main thread only polls each document's
// Done(). Destroying the lanes drops the documents not started and waits for the running ones,
// so no task outlives the services its documents use.
class PreloadLanes {
public:
    // One document's work; `error` is what it threw, empty when it did not.
    struct Document {
        std::function<void()> work;
        std::atomic<bool> done{false};
        std::string error;
        bool Done() const { return done.load(std::memory_order_acquire); }
    };

    PreloadLanes(engine::platform::ThreadPool& workers, int lanes);
    ~PreloadLanes();
    PreloadLanes(const PreloadLanes&) = delete;
    PreloadLanes& operator=(const PreloadLanes&) = delete;

    // Queues the work; a free lane starts it at once.
    std::shared_ptr<const Document> Add(std::function<void()> work);
    // Documents started or queued and not finished, at most `lanes`: the lanes at work.
    int Active() const;

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable idle;
        std::deque<std::shared_ptr<Document>> queue;
        int lanes = 0;
    };
    static void RunLane(const std::shared_ptr<Shared>& shared);

    engine::platform::ThreadPool& _workers;
    int _maxLanes;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace campfire

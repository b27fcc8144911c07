/*
 * Checks that work posted from other threads waits in a queue until the main thread runs it, in
 * the order posted, and that one failing task does not stop the rest.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/ThreadPool.h"
#include "tests/support/LogCapture.h"

namespace {

using testsupport::LogCapture;

TEST(MainThreadQueueTest, WorkPostedFromWorkersRunsOnTheMainThreadAtTheNextFrameInOrder) {
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 3});
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    for (int i = 0; i < 50; ++i) {
        // Waiting for each worker job before submitting the next fixes the order of the posts;
        // with three workers running freely, the order check below would mean nothing.
        rt.Workers().Submit([&, i] {
            rt.MainThread().Post([&, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.push_back(i);
            });
        }).Wait();
    }
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    rt.Tick(16667);
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueueTest, AFailingTaskIsLoggedAndWorkPostedByATaskWaitsForTheNextFrame) {
    engine::platform::MainThreadQueue queue;
    LogCapture log;
    int later = 0, after = 0;
    queue.Post([] { throw std::runtime_error("boom"); });
    // The inner task is posted while the queue is running, so it must stay for the second
    // RunPending; a task that keeps posting itself therefore cannot hold up a frame.
    queue.Post([&] { queue.Post([&] { ++later; }); });
    queue.Post([&] { ++after; });
    // An empty task must neither crash the run nor stay in the queue.
    queue.Post({});
    queue.RunPending();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(log.Count(engine::log::Level::Error, "boom"), 1);
    EXPECT_FALSE(queue.Empty());
    queue.RunPending();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace

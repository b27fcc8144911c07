#include "engine/platform/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/LogCapture.h"

namespace engine::platform {
namespace {

using engine::log::Level;
using testsupport::LogCapture;

TEST(ThreadPoolTest, RunsEveryTaskAndReportsDone) {
    ThreadPool pool(3);
    EXPECT_EQ(pool.WorkerCount(), 3u);
    std::atomic<int> sum{0};
    std::vector<TaskHandle> handles;
    for (int i = 1; i <= 200; ++i) handles.push_back(pool.Submit([&sum, i] { sum += i; }));
    for (const TaskHandle& h : handles) {
        h.Wait();
        EXPECT_TRUE(h.IsDone());
        EXPECT_FALSE(h.Failed());
        EXPECT_EQ(h.Error(), "");
    }
    EXPECT_EQ(sum.load(), 200 * 201 / 2);
}

TEST(ThreadPoolTest, IsDoneOnlyAfterTheTaskReturnedAndCopiesShareState) {
    ThreadPool pool(1);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::promise<void> started;
    const TaskHandle handle = pool.Submit([gate, &started] {
        started.set_value();
        gate.wait();
    });
    const TaskHandle queued = pool.Submit([] {});
    started.get_future().wait();

    const TaskHandle copy = handle;
    EXPECT_FALSE(handle.IsDone());
    EXPECT_FALSE(copy.IsDone());
    EXPECT_FALSE(queued.IsDone());  // one worker, still busy
    release.set_value();
    copy.Wait();
    queued.Wait();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(queued.IsDone());
}

TEST(ThreadPoolTest, ThrowingTaskIsDoneFailedAndLoggedWithoutStoppingTheWorker) {
    testsupport::ExpectLog(R"(POOL :: a worker task failed: unknown exception)");
    testsupport::ExpectLog(R"(POOL :: a worker task failed: bad_function_call)");
    LogCapture log;
    ThreadPool pool(1);
    const TaskHandle bad = pool.Submit([] { throw std::runtime_error("broken save text"); });
    const TaskHandle odd = pool.Submit([] { throw 42; });
    const TaskHandle empty = pool.Submit(std::function<void()>());
    std::atomic<bool> ran{false};
    const TaskHandle good = pool.Submit([&ran] { ran = true; });

    for (const TaskHandle* h : {&bad, &odd, &empty, &good}) h->Wait();
    EXPECT_TRUE(bad.IsDone());
    EXPECT_TRUE(bad.Failed());
    EXPECT_EQ(bad.Error(), "broken save text");
    EXPECT_TRUE(odd.Failed());
    EXPECT_TRUE(empty.Failed());
    EXPECT_FALSE(good.Failed());
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(log.Count(Level::Error, "broken save text"), 1);
    EXPECT_EQ(log.Count(Level::Error), 3);
}

TEST(ThreadPoolTest, DestructorRunsQueuedTasksIncludingOnesSubmittedByTasks) {
    std::atomic<int> count{0};
    std::vector<TaskHandle> handles;
    {
        ThreadPool pool(2);
        for (int i = 0; i < 50; ++i) {
            handles.push_back(pool.Submit([&pool, &count] {
                ++count;
                pool.Submit([&count] { ++count; });
            }));
        }
    }
    EXPECT_EQ(count.load(), 100);
    for (const TaskHandle& h : handles) EXPECT_TRUE(h.IsDone());
}

TEST(ThreadPoolTest, EmptyHandleAndZeroWorkers) {
    const TaskHandle none;
    EXPECT_FALSE(none.Valid());
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Failed());
    none.Wait();

    ThreadPool pool(0);
    EXPECT_EQ(pool.WorkerCount(), 1u);
    auto flag = std::make_shared<std::atomic<bool>>(false);
    const TaskHandle h = pool.Submit([flag] { *flag = true; });
    h.Wait();
    EXPECT_TRUE(flag->load());
}

}  // namespace
}  // namespace engine::platform

namespace engine::platform {
namespace {

TEST(ThreadPoolIdle, WaitIdleReturnsOnlyOnceEveryTaskAndTheTasksItSubmittedFinished) {
    ThreadPool pool(3);
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i)
        pool.Submit([&pool, &done] {
            pool.Submit([&done] { ++done; });
            ++done;
        });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 40);
    pool.WaitIdle();  // idle already: returns at once
}

}  // namespace
}  // namespace engine::platform

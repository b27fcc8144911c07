/*
 * Checks how the network service takes the time from a web page's Date header and reports it, both
 * to the callers and through ServerTimeUpdatedSignal, with the device's time beside it. Each test
 * makes requests and then runs frames until the signal is heard. The first two use the game's own
 * service, once with a working page and once with a closed port, and the last builds a service for
 * each unusable answer. A failed request still raises the signal, with TimePoint::min() as its
 * server time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "core/connectivity/NetworkService.h"
#include "core/connectivity/ServerTimeUpdatedSignal.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;
using namespace std::chrono;

// 30 Dec 2026 08:00:00 UTC, the local server's "Date".
const engine::Clock::TimePoint kServerNow = sys_days(year(2026) / December / 30) + hours(8);

struct ServerTime : ::testing::Test {
    // Frames (each with a little real time for the local server) until `done` or 10 s.
    static void RunUntil(TestGame& game, const std::function<bool()>& done) {
        // The limit uses the steady clock because tests freeze the game's wall clock. When it runs
        // out the function just returns, and the checks after the call report what is missing.
        const auto until = steady_clock::now() + seconds(10);
        while (!done() && steady_clock::now() < until) {
            game.Frame();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    // Counts matching lines, for tests where a message said twice differs from one said once.
    static int Lines(const TestGame& game, const std::string& text) {
        int n = 0;
        for (const auto& line : game.LogLines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

// A fresh start whose content points the probe at a local page: the game's own service asks
// it, and its answer reaches the signal and LastTimeUpdate with the device's time beside it.
TEST_F(ServerTime, AFreshGameAsksTheLoopbackServerAndItsAnswerReachesTheSignal) {
    testsupport::LocalHttpServer server(200);
    // The page address is part of the boot options, so the server has to be running first.
    auto game = TestGame::Boot(TestGame::Options{.probePage = server.Url(), .tutorialsDone = false});
    auto& clock = game->Game().Runtime().WallClock();
    const engine::Clock::TimePoint device = kServerNow + minutes(3);
    // The frozen device clock reads 08:03 while the server says 08:00. The two times can't be
    // confused, and both can be compared exactly.
    clock.Freeze(device);
    std::vector<RequestTimeState> heard;
    auto listening = game->Model<ServerTimeUpdatedSignal>().AddListener([&](const RequestTimeState& s) { heard.push_back(s); });
    auto& network = game->Model<NetworkService>();
    std::vector<std::pair<RequestStatus, engine::Clock::TimePoint>> answers;
    network.RequestServerTime([&](RequestStatus s, engine::Clock::TimePoint t) { answers.emplace_back(s, t); });
    // Made before the test runs any frame, so the first call's request is still open and this one
    // joins it.
    network.RequestServerTime([&](RequestStatus s, engine::Clock::TimePoint t) { answers.emplace_back(s, t); });
    EXPECT_TRUE(network.IsRequestServerTimeActive());
    RunUntil(*game, [&] { return !heard.empty(); });
    // Stops the test here if the wait ran out, since heard[0] is read next.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].ServerTime, kServerNow);
    EXPECT_EQ(heard[0].LocalTime, device);
    EXPECT_EQ(network.LastTimeUpdate().ServerTime, kServerNow);
    EXPECT_EQ(server.Requests(), 1) << "two callers share one request";
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& [status, time] : answers) {
        EXPECT_EQ(status, RequestStatus::Success);
        EXPECT_EQ(time, kServerNow);
    }
    EXPECT_FALSE(network.IsRequestServerTimeActive());
}

// The suite's overlay names a closed loopback port: every request fails, the game runs on, and
// the failure is said once, not once a request.
TEST_F(ServerTime, WithTheServerClosedTheGameRunsOnAndSaysSoOnce) {
    testsupport::AllowLog("no server time");
    auto game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});
    auto& network = game->Model<NetworkService>();
    int updates = 0;
    auto listening = game->Model<ServerTimeUpdatedSignal>().AddListener([&](const RequestTimeState& s) {
        ++updates;
        EXPECT_EQ(s.ServerTime, engine::Clock::TimePoint::min());
        EXPECT_NE(s.LocalTime, engine::Clock::TimePoint::min());
    });
    for (int i = 1; i <= 2; ++i) {
        // Starts as the opposite of what is expected, so a callback that isn't called fails the
        // check too.
        RequestStatus status = RequestStatus::Success;
        network.RequestServerTime([&](RequestStatus s, engine::Clock::TimePoint) { status = s; });
        // The count goes on across both rounds: the first waits for one update, the second for
        // two.
        RunUntil(*game, [&] { return updates == i; });
        EXPECT_EQ(status, RequestStatus::Error);
    }
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Lines(*game, "no server time"), 1);
    // Unscaled time moving on shows that frames still run after the failures.
    const double before = game->Game().Runtime().Time().UnscaledTime();
    game->Advance(1.0);
    EXPECT_GT(game->Game().Runtime().Time().UnscaledTime(), before);
}

// What a server may answer besides a time: each is no server time, a line, the device's clock
// stands and the wallet is as it was.
TEST_F(ServerTime, AnAnswerThatIsNoTimeLeavesTheDeviceClockAndPaysNothing) {
    testsupport::AllowLog("no server time");
    auto game = TestGame::Boot();
    // The device shows the same moment as the valid dates in the table. Against it, the 2029 date
    // lies three years ahead and the 2000 date almost 27 years back, so both are refused as more
    // than a year off, although they are well formed.
    game->Game().Runtime().WallClock().Freeze(kServerNow);
    auto& wallet = game->Model<StorageModel>();
    // Taken before the first answer, so that the end of the test can compare the balances after
    // all cases.
    const double soft = wallet.Count(eStorageItem::Soft), hard = wallet.Count(eStorageItem::Hard);
    struct Case {
        int status;
        const char* date;
        const char* said;
    } const cases[] = {
        {200, "yesterday at noon", "no time"},
        {200, "Wed, 31 Feb 2026 08:00:00 GMT", "no time"},
        {200, "Wed, 30 Dec 2026 08:00:00 GMT trailing", "no time"},
        {200, "Sun, 30 Dec 2029 08:00:00 GMT", "more than a year"},
        {200, "Sat, 01 Jan 2000 00:00:00 GMT", "more than a year"},
        {200, "", "no Date header"},
        {204, "Wed, 30 Dec 2026 08:00:00 GMT", "status 204"},
        {0, "", "no server time"},  // accepted, never answered: the time-out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " / " + std::to_string(c.status));
        testsupport::LocalHttpServer server(c.status, c.date);
        // A separate signal for each case, so that only this case's service is heard on it.
        ServerTimeUpdatedSignal signal;
        NetworkService::Options o;
        o.publicRequestPage = server.Url();
        // Keeps the case that gets no answer short, well inside the 10 s of RunUntil.
        o.requestTimeoutSeconds = 0.5;
        // The service reads the game's frozen clock, which is why LocalTime can be checked for
        // equality.
        o.clock = &game->Game().Runtime().WallClock();
        o.serverTimeUpdated = &signal;
        NetworkService service(game->Model<GameUpdateProviderService>(), o);
        std::vector<RequestTimeState> heard;
        auto listening = signal.AddListener([&](const RequestTimeState& s) { heard.push_back(s); });
        // All cases log into the same game, so the lines are counted from here. Each case has a
        // new service, and each of them says its first failure once.
        const auto linesBefore = Lines(*game, "no server time");
        RequestStatus status = RequestStatus::Success;
        service.RequestServerTime([&](RequestStatus s, engine::Clock::TimePoint) { status = s; });
        RunUntil(*game, [&] { return !heard.empty(); });
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(status, RequestStatus::Error);
        EXPECT_EQ(heard[0].ServerTime, engine::Clock::TimePoint::min());
        EXPECT_EQ(heard[0].LocalTime, kServerNow);
        EXPECT_EQ(Lines(*game, "no server time"), linesBefore + 1);
        EXPECT_TRUE(game->Logged(c.said));
    }
    // Half a second more of game time, so that a payment made a little later would also show in
    // the balances.
    game->Advance(0.5);
    EXPECT_EQ(wallet.Count(eStorageItem::Soft), soft);
    EXPECT_EQ(wallet.Count(eStorageItem::Hard), hard);
}

}  // namespace
}  // namespace campfire

#include "core/connectivity/NetworkService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/connectivity/NetworkModel.h"
#include "core/services/GameUpdateProviderService.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/platform/LoopbackOnly.h"
#include "engine/platform/Ping.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using testing::TestGame;

// A ping that is sent and never answered.
class SilentPing : public engine::platform::Ping {
public:
    SilentPing() : Ping(NoSocket{}) {}
    void Poll() override {}
    bool IsDone() const override { return false; }
    int Time() const override { return -1; }
};

struct Connectivity : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();

    NetworkService::Options Probe(const std::string& page, bool silentPing = false) {
        NetworkService::Options o;
        o.publicDnsServer = "no-such-address";  // fails at once, so the web page decides
        o.publicRequestPage = page;
        o.requestTimeoutSeconds = 0.5;
        if (silentPing) o.makePing = [](const std::string&) { return std::make_unique<SilentPing>(); };
        return o;
    }
    GameUpdateProviderService& Updates() { return game->Model<GameUpdateProviderService>(); }
    // Frames (each with a little real time for the local server) until `done` or 10 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(Connectivity, TheWebPageDecidesWhenThePingFails) {
    struct Case {
        int status;
        RequestStatus expected;
    } const cases[] = {{200, RequestStatus::Success}, {302, RequestStatus::Success}, {204, RequestStatus::Error},
                       {301, RequestStatus::Error},   {500, RequestStatus::Error},   {0, RequestStatus::Error}};
    for (const auto& c : cases) {
        testsupport::LocalHttpServer server(c.status);
        NetworkService service(Updates(), Probe(server.Url()));
        std::vector<RequestStatus> answers;
        service.Ping([&](RequestStatus s) { answers.push_back(s); });
        RunUntil([&] { return !answers.empty(); });
        EXPECT_EQ(answers, std::vector<RequestStatus>{c.expected}) << c.status;
        EXPECT_EQ(server.Requests(), 1) << c.status;
        EXPECT_FALSE(service.IsPingActive());
    }
}

TEST_F(Connectivity, CallersOfOneProbeShareItsAnswerAndAFailingCallerStopsNoOther) {
    testsupport::LocalHttpServer server(200);
    NetworkService service(Updates(), Probe(server.Url()));
    std::vector<std::string> calls;
    int owner = 0;
    service.Ping([&](RequestStatus) { calls.push_back("first"); }, &owner);
    service.Ping([&](RequestStatus) { calls.push_back("again"); }, &owner);  // already waiting
    service.Ping([&](RequestStatus) {
        calls.push_back("throws");
        throw std::runtime_error("boom");
    });
    service.Ping([&](RequestStatus) {
        calls.push_back("asks again");
        service.Ping([&](RequestStatus) { calls.push_back("second probe"); });
    });
    RunUntil([&] { return calls.size() >= 3; });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "throws", "asks again"}));
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(game->Logged("connectivity callback failed: boom"));
    // The callback that asked while being answered started a fresh probe.
    EXPECT_TRUE(service.IsPingActive());
    RunUntil([&] { return calls.size() >= 4; });
    EXPECT_EQ(calls.back(), "second probe");
    EXPECT_EQ(server.Requests(), 2);
}

// The 5 s are real time: under a paused game (time scale 0) the silent ping gives way all the same.
TEST_F(Connectivity, APingThatNeverAnswersGivesWayToTheWebPageAfterFiveSeconds) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        game->Model<GameSettingsModel>().PauseGame(paused);
        testsupport::LocalHttpServer server(200);
        NetworkService service(Updates(), Probe(server.Url(), true));
        bool answered = false;
        service.Ping([&](RequestStatus s) { answered = s == RequestStatus::Success; });
        game->Advance(4.9);
        EXPECT_EQ(server.Requests(), 0);
        game->Advance(0.2);
        RunUntil([&] { return answered; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(server.Requests(), 1);
    }
}

TEST_F(Connectivity, ALoopbackPingAnswersOrSaysWhyItCannot) {
    engine::platform::Ping ping("127.0.0.1");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!ping.IsDone() && std::chrono::steady_clock::now() < until) {
        ping.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ping.IsDone());
    if (ping.Supported()) {
        EXPECT_GE(ping.Time(), 0) << ping.Error();
    } else {
        EXPECT_EQ(ping.Time(), -1);
        EXPECT_NE(ping.Error().find("unprivileged ICMP"), std::string::npos);
    }
}

// The test runner sets CAMPFIRE_LOOPBACK_ONLY=1: a public address is refused before anything is
// sent, with a line, and a loopback one is still probed.
TEST_F(Connectivity, UnderLoopbackOnlyAPublicAddressIsRefusedAndALoopbackOneIsProbed) {
    using engine::platform::LoopbackOnly;
    ASSERT_TRUE(LoopbackOnly::Active());
    struct Case {
        const char* address;
        bool loopback;
    } const addresses[] = {{"127.0.0.1", true}, {"127.255.3.4", true}, {"::1", true},          {"[::1]", true},
                           {"1.1.1.1", false},  {"128.0.0.1", false},  {"0.0.0.0", false},     {"::ffff:1.1.1.1", false},
                           {"localhost", false}, {"127.0.0.1.example.org", false}, {"", false}};
    for (const auto& c : addresses) EXPECT_EQ(LoopbackOnly::IsLoopbackAddress(c.address), c.loopback) << c.address;
    const Case urls[] = {{"http://127.0.0.1:9/", true},           {"http://[::1]:8080/probe", true},
                         {"https://www.debian.org/", false},      {"http://127.0.0.1@example.org/", false},
                         {"http://example.org/?127.0.0.1", false},
                         {"not a url", false}};
    for (const auto& c : urls) EXPECT_EQ(LoopbackOnly::IsLoopbackUrl(c.address), c.loopback) << c.address;

    // The shipped document's public hosts: both steps refused, the answer is offline.
    testsupport::ExpectLog("refused to ping 1\\.1\\.1\\.1: CAMPFIRE_LOOPBACK_ONLY=1");
    testsupport::ExpectLog("refused to request https://www\\.debian\\.org/: CAMPFIRE_LOOPBACK_ONLY=1");
    {
        engine::platform::Ping ping("1.1.1.1");
        EXPECT_TRUE(ping.IsDone());
        EXPECT_EQ(ping.Time(), -1);
        EXPECT_NE(ping.Error().find("refused"), std::string::npos) << ping.Error();
        NetworkService::Options o;
        o.publicDnsServer = "1.1.1.1";
        o.publicRequestPage = "https://www.debian.org/";
        NetworkService service(Updates(), o);
        std::vector<RequestStatus> answers;
        service.Ping([&](RequestStatus s) { answers.push_back(s); });
        RunUntil([&] { return !answers.empty(); });
        EXPECT_EQ(answers, std::vector<RequestStatus>{RequestStatus::Error});
    }
    const auto refusals = [&] {
        return std::count_if(game->LogLines().begin(), game->LogLines().end(),
                             [](const std::string& line) { return line.find("refused to") != std::string::npos; });
    };
    const auto refusedBefore = refusals();

    // Loopback: the echo answers, or (no ICMP socket here, said once) the local web page does.
    testsupport::AllowLog("unprivileged ICMP socket");
    testsupport::LocalHttpServer server(200);
    NetworkService::Options o;
    o.publicDnsServer = "127.0.0.1";
    o.publicRequestPage = server.Url();
    NetworkService service(Updates(), o);
    std::vector<RequestStatus> answers;
    service.Ping([&](RequestStatus s) { answers.push_back(s); });
    RunUntil([&] { return !answers.empty(); });
    EXPECT_EQ(answers, std::vector<RequestStatus>{RequestStatus::Success});
    EXPECT_EQ(refusals(), refusedBefore);

    // The game's own probe reads the content overlay every test boots with: no echo (a loopback
    // one answers wherever ICMP is allowed, which would make every test game online), a loopback page.
    const auto& settings = game->Model<NetworkService>().Settings();
    EXPECT_EQ(settings.publicDnsServer, "");
    EXPECT_TRUE(LoopbackOnly::IsLoopbackUrl(settings.publicRequestPage)) << settings.publicRequestPage;
}

TEST_F(Connectivity, TheModelAnswersOfflineAtOnceWithoutNetworkAndReportsOnlyChanges) {
    testsupport::LocalHttpServer server(200);
    NetworkService service(Updates(), Probe(server.Url()));
    bool reachable = false;
    NetworkModel model(service, Updates(), [&] { return reachable; });
    std::vector<bool> answers, changes;
    auto heardConnectionStatusChanged = model.OnConnectionStatusChanged.Subscribe([&](bool has) { changes.push_back(has); });

    model.CheckInternet([&](bool has) { answers.push_back(has); });
    EXPECT_EQ(answers, std::vector<bool>{false});  // in the same call, no probe
    EXPECT_FALSE(service.IsPingActive());

    // Monitoring while offline: a check every 15 s, no event while the answer stays false.
    model.ActivateShopMonitoring(true);
    game->Advance(31);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(server.Requests(), 0);

    reachable = true;
    game->Advance(15.1);
    RunUntil([&] { return !changes.empty(); });
    EXPECT_EQ(changes, std::vector<bool>{true});
    game->Advance(15.1);
    RunUntil([&] { return server.Requests() >= 2 && !service.IsPingActive(); });
    EXPECT_EQ(changes, std::vector<bool>{true});  // still online: nothing new

    // Stopped, the time counted so far is kept: a restart checks after the rest of 15 s.
    model.ActivateShopMonitoring(false);
    game->Advance(20);
    EXPECT_EQ(server.Requests(), 2);
}

// The shop's re-check counts real time: with the game paused it still probes every 15 s.
TEST_F(Connectivity, TheShopMonitorKeepsCheckingWhileTheGameIsPaused) {
    testsupport::LocalHttpServer server(200);
    NetworkService service(Updates(), Probe(server.Url()));
    NetworkModel model(service, Updates(), [] { return true; });
    std::vector<bool> changes;
    auto heard = model.OnConnectionStatusChanged.Subscribe([&](bool has) { changes.push_back(has); });
    game->Model<GameSettingsModel>().PauseGame(true);
    model.ActivateShopMonitoring(true);
    game->Advance(14.8);
    EXPECT_EQ(server.Requests(), 0);
    game->Advance(0.4);
    RunUntil([&] { return !changes.empty(); });
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(server.Requests(), 1);
    model.ActivateShopMonitoring(false);
}

}  // namespace
}  // namespace campfire

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <filesystem>

#include <unistd.h>

#include "core/consent/CheckConsentCommand.h"
#include "engine/platform/Preferences.h"
#include "tests/shop/RewardedFixture.h"
#include "tests/support/LogCapture.h"
#include "base/enums/EnumInfo.h"

namespace campfire {

CAMPFIRE_ENUM(eTestPlacement, int, Chest = 0, LuckyWheel = 1);

namespace test {
namespace {

class LocalRVServiceTest : public RewardedFixture {
protected:
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life

    LocalRVServiceTest() {
        AddContext();
        Service();  // made before the coroutine provider exists
        BindRunner();
        subs.push_back(Service().OnRewardedDisplay().Subscribe([this](RVDisplayInfo info) {
            log.push_back("event");
            displayEvents.push_back(info);
        }));
        subs.push_back(Service().OnRewardedLoad().Subscribe([this](RVLoadInfo info) {
            log.push_back("load event");
            loadEvents.push_back(info);
        }));
    }

    IRVService::DisplayCallback Record(std::vector<RVDisplayInfo>& into) {
        return [this, &into](RVDisplayInfo info) {
            log.push_back("callback");
            into.push_back(info);
        };
    }

    // A ready ad for the unit, through the ordinary load path.
    void Ready(const std::string& unit) {
        Service().LoadRewarded(unit, nullptr);
        Tick(Network().GetSettings().loadDelayFrames);
        ASSERT_TRUE(Service().IsRewardedReady(unit));
        loadEvents.clear();
        log.clear();
    }

    std::vector<RVDisplayInfo> displayEvents;
    std::vector<RVLoadInfo> loadEvents;
    std::vector<std::string> log;
};

void ExpectInfo(const RVDisplayInfo& info, const std::string& unit, const std::string& placement, bool displayed,
                bool rewarded) {
    EXPECT_EQ(info.AdUnitId, unit);
    EXPECT_EQ(info.Placement, placement);
    EXPECT_EQ(info.IsDisplayed, displayed);
    EXPECT_EQ(info.IsRewardGranted, rewarded);
    EXPECT_FALSE(info.HasInternet);   // the rewarded model's to fill
    EXPECT_FALSE(info.UsedAdTicket);
}

// A show played by the network on its own: it ends during the first frame, and the game hears
// of it on the frame after, callback first, exactly once.
TEST_F(LocalRVServiceTest, WatchedShowReportsOnTheFrameAfterItEnds) {
    Ready("unit");
    std::vector<RVDisplayInfo> calls;
    Service().ShowRewarded("unit", "Chest", Record(calls));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Service().IsRewardedReady("unit"));  // the shown ad is used up

    Tick();  // the player watches and closes the video
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(displayEvents.empty());

    Tick();
    ASSERT_EQ(calls.size(), 1u);
    ExpectInfo(calls[0], "unit", "Chest", true, true);
    ASSERT_EQ(displayEvents.size(), 1u);
    ExpectInfo(displayEvents[0], "unit", "Chest", true, true);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "event"}));

    Tick(5);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(displayEvents.size(), 1u);
}

// Each way a show can end, raised by hand: the result never arrives inside the SDK callback,
// and only the flags the callbacks set are reported.
struct ShowEnding {
    const char* name;
    std::function<void(LocalAdNetwork&)> script;
    bool displayed;
    bool rewarded;
};

class LocalRVServiceEndingTest : public LocalRVServiceTest, public ::testing::WithParamInterface<ShowEnding> {};

TEST_P(LocalRVServiceEndingTest, ReportsOnceWithTheFlagsOfItsCallbacks) {
    Network().GetSettings().autoPlay = false;
    Ready("unit");
    std::vector<RVDisplayInfo> calls;
    Service().ShowRewarded("unit", "Wheel", Record(calls));
    Tick(3);
    EXPECT_TRUE(calls.empty());  // still playing

    GetParam().script(Network());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(displayEvents.empty());
    Tick(3);
    ASSERT_EQ(calls.size(), 1u);
    ExpectInfo(calls[0], "unit", "Wheel", GetParam().displayed, GetParam().rewarded);
    EXPECT_EQ(displayEvents.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LocalRVServiceEndingTest,
    ::testing::Values(
        ShowEnding{"RewardThenFailure",
                   [](LocalAdNetwork& n) {
                       n.RaiseRewardReceived("unit", "Wheel");
                       n.RaiseDisplayFailed("unit", "Wheel");
                   },
                   false, true},
        ShowEnding{"DisplayedThenFailure",
                   [](LocalAdNetwork& n) {
                       n.RaiseDisplayed("unit", "Wheel");
                       n.RaiseDisplayFailed("unit", "Wheel");
                   },
                   false, false},
        ShowEnding{"ClosedEarly",
                   [](LocalAdNetwork& n) {
                       n.RaiseDisplayed("unit", "Wheel");
                       n.RaiseClicked("unit", "Wheel");
                       n.RaiseHidden("unit", "Wheel");
                   },
                   true, false},
        ShowEnding{"HiddenWithoutDisplayedCallback", [](LocalAdNetwork& n) { n.RaiseHidden("unit", "Wheel"); },
                   true, false},
        ShowEnding{"SecondEndIgnored",
                   [](LocalAdNetwork& n) {
                       n.RaiseRewardReceived("unit", "Wheel");
                       n.RaiseHidden("unit", "Wheel");
                       n.RaiseDisplayFailed("unit", "Wheel");
                   },
                   true, true}),
    [](const ::testing::TestParamInfo<ShowEnding>& info) { return std::string(info.param.name); });

TEST_F(LocalRVServiceTest, FailingNetworkReportsNotDisplayedNoReward) {
    Network().GetSettings().watchedToEnd = false;
    Ready("unit");
    std::vector<RVDisplayInfo> calls;
    Service().ShowRewarded("unit", "Chest", Record(calls));
    Tick(2);
    ASSERT_EQ(calls.size(), 1u);
    ExpectInfo(calls[0], "unit", "Chest", false, false);
}

// A second show at a placement still showing ends the first one unrewarded (reported on the next
// frame, before anything of the second); the first video's late callbacks then find the second
// show's entry, which reports once, with what its own video did.
TEST_F(LocalRVServiceTest, SecondShowAtTheSamePlacementFirstAnswersTheFirst) {
    Network().GetSettings().autoPlay = false;
    Ready("a");
    Ready("b");
    std::vector<RVDisplayInfo> first, second;
    Service().ShowRewarded("a", "Chest", Record(first));
    Network().RaiseRewardReceived("a", "Chest");  // the first video had earned its reward
    Service().ShowRewarded("b", "Chest", Record(second));
    EXPECT_TRUE(first.empty()) << "on the next frame";
    Tick(2);
    ASSERT_EQ(first.size(), 1u);
    ExpectInfo(first[0], "a", "Chest", false, false);
    ASSERT_EQ(displayEvents.size(), 1u);

    Network().RaiseRewardReceived("b", "Chest");
    Network().RaiseHidden("b", "Chest");
    Network().RaiseHidden("a", "Chest");  // no longer tracked
    Tick(4);
    EXPECT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ExpectInfo(second[0], "b", "Chest", true, true);
    EXPECT_EQ(displayEvents.size(), 2u);
}

TEST_F(LocalRVServiceTest, ShowsAtDifferentPlacementsReportSeparately) {
    Ready("a");
    Ready("b");
    Network().GetSettings().watchedToEnd = false;  // taken when each show starts
    std::vector<RVDisplayInfo> chest, wheel;
    Service().ShowRewarded("a", "Chest", Record(chest));
    Network().GetSettings().watchedToEnd = true;
    Service().ShowRewarded("b", "Wheel", Record(wheel));
    Tick(2);
    ASSERT_EQ(chest.size(), 1u);
    ASSERT_EQ(wheel.size(), 1u);
    ExpectInfo(chest[0], "a", "Chest", false, false);
    ExpectInfo(wheel[0], "b", "Wheel", true, true);
}

// With no ready ad nothing is shown, and the caller hears so on the next frame: not displayed,
// no reward, once. Nothing stays tracked: a stray close for that placement reaches nobody.
TEST_F(LocalRVServiceTest, ShowWithoutReadyAdAnswersNotDisplayedOnTheNextFrame) {
    std::vector<RVDisplayInfo> calls;
    Service().ShowRewarded("unit", "Chest", Record(calls));
    EXPECT_TRUE(calls.empty());
    Tick(2);
    ASSERT_EQ(calls.size(), 1u);
    ExpectInfo(calls[0], "unit", "Chest", false, false);
    EXPECT_EQ(displayEvents.size(), 1u);
    Network().RaiseHidden("unit", "Chest");
    Tick(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(displayEvents.size(), 1u);
}

TEST_F(LocalRVServiceTest, EnumPlacementUsesTheMemberName) {
    Ready("unit");
    std::vector<RVDisplayInfo> calls;
    Service().ShowRewarded("unit", eTestPlacement::LuckyWheel, Record(calls));
    Tick(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Placement, "LuckyWheel");
}

TEST_F(LocalRVServiceTest, LoadReportsThroughCallbackThenEventAfterTheDelay) {
    Network().GetSettings().loadDelayFrames = 3;
    std::vector<RVLoadInfo> calls;
    Service().LoadRewarded("unit", [&](RVLoadInfo info) {
        log.push_back("callback");
        calls.push_back(info);
    });
    Tick(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Service().IsRewardedReady("unit"));
    Tick();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].AdUnitId, "unit");
    EXPECT_TRUE(calls[0].IsSuccess);
    ASSERT_EQ(loadEvents.size(), 1u);
    EXPECT_TRUE(loadEvents[0].IsSuccess);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "load event"}));
    EXPECT_TRUE(Service().IsRewardedReady("unit"));
}

TEST_F(LocalRVServiceTest, LoadWhileReadyNeitherCallsBackNorRaises) {
    Ready("unit");
    int calls = 0;
    Service().LoadRewarded("unit", [&](RVLoadInfo) { ++calls; });
    Tick(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(loadEvents.empty());
    EXPECT_TRUE(Service().IsRewardedReady("unit"));
}

TEST_F(LocalRVServiceTest, FailedLoadCanBeRetriedFromItsOwnCallback) {
    Network().GetSettings().loadSucceeds = false;
    std::vector<RVLoadInfo> retried;
    std::vector<bool> results;
    Service().LoadRewarded("unit", [&](RVLoadInfo info) {
        results.push_back(info.IsSuccess);
        Network().GetSettings().loadSucceeds = true;
        Service().LoadRewarded("unit", [&](RVLoadInfo again) { retried.push_back(again); });
    });
    Tick();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(Service().IsRewardedReady("unit"));
    Tick();
    ASSERT_EQ(retried.size(), 1u);  // the retry's entry survived the first result
    EXPECT_TRUE(retried[0].IsSuccess);
    EXPECT_TRUE(Service().IsRewardedReady("unit"));
    ASSERT_EQ(loadEvents.size(), 2u);
    EXPECT_FALSE(loadEvents[0].IsSuccess);
    EXPECT_TRUE(loadEvents[1].IsSuccess);
}

TEST_F(LocalRVServiceTest, PendingLoadRequestedAgainReportsOnceToTheLatestCallback) {
    int first = 0, second = 0;
    Service().LoadRewarded("unit", [&](RVLoadInfo) { ++first; });
    Service().LoadRewarded("unit", [&](RVLoadInfo) { ++second; });
    Tick(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(loadEvents.size(), 1u);
}

TEST_F(LocalRVServiceTest, LoadResultNobodyAskedForIsIgnored) {
    int calls = 0;
    Service().LoadRewarded("unit", [&](RVLoadInfo) { ++calls; });
    Tick();
    ASSERT_EQ(calls, 1);
    // A finished load is no longer pending, and a unit never asked for never was.
    Network().RaiseLoaded("unit");
    Network().RaiseLoadFailed("other");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loadEvents.size(), 1u);
}

TEST_F(LocalRVServiceTest, RevenueGoesOnlyToCurrentSubscribers) {
    auto& settings = Network().GetSettings();
    settings.revenuePerImpression = 0.05;
    settings.networkName = "TestNet";
    settings.countryCode = "DE";
    std::vector<RVRevenueInfo> gone;
    auto token = Service().OnRevenueDisplay().Subscribe([&](RVRevenueInfo r) { gone.push_back(r); });
    token.Reset();

    Ready("unit");
    Service().ShowRewarded("unit", "Chest", nullptr);
    Tick(3);
    EXPECT_TRUE(gone.empty());

    // Nothing was kept back from the show nobody listened to.
    std::vector<RVRevenueInfo> revenue;
    auto heardRevenueDisplay = Service().OnRevenueDisplay().Subscribe([&](RVRevenueInfo r) { revenue.push_back(r); });
    Tick(3);
    EXPECT_TRUE(revenue.empty());

    Ready("unit");
    Service().ShowRewarded("unit", "Chest", nullptr);
    Tick(2);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].AdUnitIdentifier, "unit");
    EXPECT_EQ(revenue[0].Currency, "USD");
    EXPECT_EQ(revenue[0].NetworkName, "TestNet");
    EXPECT_DOUBLE_EQ(revenue[0].Value, 0.05);
    EXPECT_EQ(revenue[0].Location, "DE");
    EXPECT_TRUE(gone.empty());
}

TEST_F(LocalRVServiceTest, InitRaisesSdkReadyOnTheNextFrame) {
    int ready = 0;
    auto heardSdkReady = Service().OnSdkReady().Subscribe([&] { ++ready; });
    Service().Init();
    EXPECT_EQ(ready, 0);
    Tick();
    EXPECT_EQ(ready, 1);
    Tick(3);
    EXPECT_EQ(ready, 1);
}

// Consent is the player's stored answer on the consent screen ("consent_confirm"), none when
// nothing is stored; the screen asks no age, so the player always counts as age-restricted.
TEST_F(LocalRVServiceTest, ConsentIsTheStoredAnswerAndThePlayerCountsAsAgeRestricted) {
    const auto file = std::filesystem::temp_directory_path() / ("campfire-rv-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    auto init = [&] {
        testsupport::LogCapture capture;
        Service().Init();
        bool consent = false, restricted = false;
        for (const auto& line : capture.Lines()) {
            consent |= line.text.find("ADS :: local network: user consent true") != std::string::npos;
            restricted |= line.text.find("ADS :: local network: age-restricted user true") != std::string::npos;
        }
        EXPECT_TRUE(restricted);
        return consent;
    };
    EXPECT_FALSE(init()) << "no stored preferences";
    {
        engine::platform::Preferences prefs(file);
        rt.Injection().BindValue<engine::platform::Preferences>(prefs);
        EXPECT_FALSE(init()) << "nothing stored yet";
        prefs.SetInt(CheckConsentCommand::save_key, 0);
        EXPECT_FALSE(init());
        prefs.SetInt(CheckConsentCommand::save_key, 1);
        EXPECT_TRUE(init());
        rt.Injection().UnbindCross(engine::di::KeyOf<engine::platform::Preferences>());
    }
    std::filesystem::remove(file);
}

// Without any runner bound nothing is lost: results come at once, and the gap is logged.
class LocalRVServiceNoRunnerTest : public RewardedFixture {};

TEST_F(LocalRVServiceNoRunnerTest, DeliversWithoutWaitingAndLogsAnError) {
    AddContext();
    std::vector<RVLoadInfo> loads;
    std::vector<RVDisplayInfo> shows;
    Service().LoadRewarded("unit", [&](RVLoadInfo info) { loads.push_back(info); });
    ASSERT_EQ(loads.size(), 1u);
    Service().ShowRewarded("unit", "Chest", [&](RVDisplayInfo info) { shows.push_back(info); });
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_TRUE(shows[0].IsRewardGranted);
    EXPECT_EQ(errors.size(), 1u);  // once, not per call
}

}  // namespace
}  // namespace test
}  // namespace campfire

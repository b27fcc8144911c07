#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/CraftingReceiptJson.h"
#include "config/RefineryReceiptJson.h"
#include "core/configs/LocalConfigsService.h"
#include "core/overlays/UiOverlayLoaderController.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/ReduceLostTempleUpgradeTimeSignal.h"
#include "crafting/observatory/ReduceObservatoryUpgradeTimeSignal.h"
#include "crafting/observatory/SkipLostTempleUpgradeSignal.h"
#include "crafting/observatory/SkipObservatoryUpgradeSignal.h"
#include "crafting/resources/CraftSlotSetReceiptSigmal.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "world/resources/ResourcesModel.h"
#include "crafting/observatory/StartLostTempleUpgradeSignal.h"
#include "crafting/observatory/StartObservatoryUpgradeSignal.h"
#include "game/Game.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeReduceUpgradeTimeSignal.h"
#include "pickaxe/commands/PickaxeSkipBossCooldownSignal.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/rewarded/ShowAdWithResultSignal.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CheckInternetAlertRequest.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimesWaveReduceCooldownSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using P = eRewardedPlacement;

RewradedConfigJson Tuning(float minReduction, float cooldown, std::vector<MaxRV> maxRV, std::vector<TimeSkip> bands) {
    RewradedConfigJson json;
    json.RVReduction.Common.MinRVReduction = minReduction;
    json.RVReduction.Common.CooldownTimer = cooldown;
    json.RVReduction.MaxRV = std::move(maxRV);
    json.SpeedupTokens.TimeSkip = std::move(bands);
    return json;
}

// A game whose internet check asks a loopback page: served (online) or not (offline).
struct Rewarded : ::testing::Test {
    std::unique_ptr<testsupport::LocalHttpServer> server;
    std::unique_ptr<TestGame> game;

    void Boot(bool online) {
        TestGame::Options o;
        if (online) {
            server = std::make_unique<testsupport::LocalHttpServer>(200);
            o.probePage = server->Url();
        }
        game = TestGame::Boot(std::move(o));
        RunUntil([&] { return Model().IsRewardedReady(); });
        ASSERT_TRUE(Model().IsRewardedReady()) << "the first video is loaded at start";
    }
    RewardedModel& Model() { return game->Model<RewardedModel>(); }
    StorageModel& Storage() { return game->Model<StorageModel>(); }
    LocalAdNetwork& Network() { return dynamic_cast<LocalRVService&>(game->Model<IRVService>()).Network(); }
    bool OverlayShown() {
        auto* loader = game->Game().Runtime().Injection().TryGet<UiOverlayLoaderController>();
        return loader && loader->IsShown();
    }
    bool AlertShown() { return game->Model<AlertsModel>().IsOnScreen(typeid(CheckInternetAlertRequest)); }
    // Frames, each with a little real time for the loopback server, until `done` or 10 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> lines;
        std::ifstream in(game->DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) lines.push_back(line);
        return lines;
    }
    // One show to its end; the result it called back with.
    std::vector<RVDisplayInfo> Show(P placement) {
        std::vector<RVDisplayInfo> results;
        Model().TryShowRewarded(placement, true, [&](RVDisplayInfo info) { results.push_back(info); });
        RunUntil([&] { return !results.empty(); });
        return results;
    }
};

// The start step starts the service, the first video is asked for once the SDK is ready, and a
// failed load is asked again every 3 s until one comes.
TEST_F(Rewarded, TheStartLoadsTheFirstVideoAndAFailedLoadIsRetriedEveryThreeSeconds) {
    Boot(false);
    const std::string load = std::string("ADS :: load ") + RewardedModel::kAdUnitId;
    auto at = [&](const std::string& text) {
        const auto& lines = game->LogLines();
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) - lines.begin();
    };
    EXPECT_LT(at("ADS :: init"), at("ADS :: sdk ready"));
    EXPECT_LT(at("ADS :: sdk ready"), at(load));
    auto loads = [&] {
        return std::count_if(game->LogLines().begin(), game->LogLines().end(), [&](const std::string& l) { return l.find(load) != std::string::npos; });
    };

    Network().GetSettings().loadSucceeds = false;
    game->Model<IRVService>().ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    game->Advance(0.5);
    const auto first = loads();
    EXPECT_FALSE(Model().IsRewardedReady());
    game->Advance(2.4);
    EXPECT_EQ(loads(), first) << "not before 3 s";
    game->Advance(0.2);
    EXPECT_EQ(loads(), first + 1);
    game->Advance(3.3);
    EXPECT_EQ(loads(), first + 2) << "and again";
    Network().GetSettings().loadSucceeds = true;
    game->Advance(3.1);
    EXPECT_TRUE(Model().IsRewardedReady());
    game->Advance(6.0);
    EXPECT_EQ(loads(), first + 3) << "a loaded video asks for no more";
}

// Tokens for a time left, by the last band started (60 s a token when none has); the time one
// video takes off a task of a full length, in whole minutes, never below the least.
TEST_F(Rewarded, TokenAndVideoSkipTimes) {
    Boot(false);
    auto& model = Model();
    model.ApplyConfig(Tuning(600.f, 300.f, {{0.f, 3.f}}, {}));
    for (const auto& [left, tokens] : {std::pair{0.f, 1}, std::pair{3600.f, 60}, std::pair{61.f, 2}, std::pair{59.f, 1}, std::pair{60.f, 1}})
        EXPECT_EQ(model.GetRequiredTokensForSkipTime(left), tokens) << left;
    for (const auto& [total, skip] : {std::pair{3600.f, 1020.f}, std::pair{1800.f, 600.f}, std::pair{60.f, 600.f}, std::pair{0.f, 600.f},
                                      std::pair{7200.f, 2220.f}})
        EXPECT_EQ(model.GetSkipTimeByRV(total), skip) << total;

    model.ApplyConfig(Tuning(0.f, 0.f, {{100.f, 2.f}, {1000.f, 4.9f}}, {{0.f, 30.f}, {3600.f, 120.f}}));
    EXPECT_EQ(model.GetMaxRV(50.f), 5) << "no entry started yet";
    EXPECT_EQ(model.GetMaxRV(500.f), 2);
    EXPECT_EQ(model.GetMaxRV(1000.f), 4) << "truncated";
    EXPECT_EQ(model.GetDelimiterForSkipTokens(3599.f), 30.f);
    EXPECT_EQ(model.GetRequiredTokensForSkipTime(3599.f), 120);
    EXPECT_EQ(model.GetRequiredTokensForSkipTime(3600.f), 30);
}

// The shipped tuning: the first refinery recipe's whole time costs exactly one token (the
// refinery tutorial grants one), and a one-hour task takes 1020 s per video.
TEST_F(Rewarded, TheShippedTuning) {
    Boot(false);
    const auto recipes = game->Model<LocalConfigsService>().GetConfigList<RefineryReceiptJson, CraftingReceiptJson>();
    ASSERT_TRUE(recipes && !recipes->empty());
    EXPECT_EQ(Model().GetRequiredTokensForSkipTime(static_cast<float>(recipes->front().ProcessingTime)), 1);
    EXPECT_EQ(Model().GetSkipTimeByRV(3600.f), 1020.f);
}

// A held ticket stands in for the video at once: no overlay, no internet check, no video; only
// placements from the lost temple on are reported as ticket spends.
TEST_F(Rewarded, AHeldTicketIsSpentFirst) {
    Boot(false);
    struct Case {
        P placement;
        bool reported;
    };
    for (const Case& c : {Case{P::Undefined, false}, Case{P::test_cheat_panel, false}, Case{P::lost_temple_reduce_time, true},
                          Case{P::shop_free_chest, true}}) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        Storage().Add(eStorageItem::AdTicket, 1.0);
        const std::size_t spends = Events("ad_tickets_spend").size();
        std::vector<RVDisplayInfo> results;
        Model().TryShowRewarded(c.placement, true, [&](RVDisplayInfo info) { results.push_back(info); });
        ASSERT_EQ(results.size(), 1u) << "at once";
        EXPECT_TRUE(results[0].IsRewardGranted);
        EXPECT_FALSE(results[0].IsDisplayed);
        EXPECT_TRUE(results[0].UsedAdTicket);
        EXPECT_TRUE(results[0].HasInternet);
        EXPECT_EQ(results[0].Placement, EnumInfo<P>::NameOf(c.placement));
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(Model().IsAdInProgress());
        EXPECT_EQ(Storage().Count(eStorageItem::AdTicket), 0.0);
        EXPECT_EQ(Events("ad_tickets_spend").size(), spends + (c.reported ? 1 : 0));
    }
    EXPECT_TRUE(Events("video_ads_started").empty());
    EXPECT_TRUE(Model().IsRewardedReady()) << "the video was never used";
}

// No internet: the alert, every flag false, the overlay hidden again, a cancelled start.
TEST_F(Rewarded, WithoutInternetTheAlertShowsAndNothingIsGranted) {
    Boot(false);
    std::vector<RVDisplayInfo> results;
    Model().TryShowRewarded(P::vip_bonus, true, [&](RVDisplayInfo info) { results.push_back(info); });
    EXPECT_TRUE(OverlayShown()) << "while the check runs";
    RunUntil([&] { return !results.empty(); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].HasInternet || results[0].IsDisplayed || results[0].IsRewardGranted || results[0].UsedAdTicket);
    EXPECT_EQ(results[0].Placement, "vip_bonus");
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(AlertShown());
    EXPECT_FALSE(Model().IsAdInProgress());
    const auto starts = Events("video_ads_started");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find(R"(["result","cancel"],["connection",0])"), std::string::npos) << starts[0];
}

// Online: a video watched to the end is granted (one "purchase" for its revenue), one closed
// early is not; either way the next video is loaded on the frame after.
TEST_F(Rewarded, OnlineAVideoWatchedIsGrantedAndOneClosedEarlyIsNot) {
    Boot(true);
    struct Case {
        bool watched;
        const char* result;
        std::size_t purchases;
    };
    for (const Case& c : {Case{true, "watched", 1}, Case{false, "canceled", 0}}) {
        SCOPED_TRACE(c.result);
        Network().GetSettings().watchedToEnd = c.watched;
        const std::size_t purchases = Events("purchase").size(), watched = Events("video_ads_watched").size();
        std::vector<RVDisplayInfo> results;
        Model().TryShowRewarded(P::lucky_wheel, true, [&](RVDisplayInfo info) { results.push_back(info); });
        RunUntil([&] { return Model().IsAdInProgress() || !results.empty(); });
        EXPECT_FALSE(OverlayShown()) << "the overlay covers only the check";
        RunUntil([&] { return !results.empty(); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].IsRewardGranted, c.watched);
        EXPECT_EQ(results[0].IsDisplayed, c.watched);
        EXPECT_TRUE(results[0].HasInternet);
        EXPECT_FALSE(results[0].UsedAdTicket);
        EXPECT_FALSE(Model().IsAdInProgress());
        EXPECT_EQ(Events("purchase").size(), purchases + c.purchases);
        const auto seen = Events("video_ads_watched");
        ASSERT_EQ(seen.size(), watched + 1);
        EXPECT_NE(seen.back().find(std::string(R"(["result",")") + c.result + "\"]"), std::string::npos) << seen.back();
        RunUntil([&] { return Model().IsRewardedReady(); });
        EXPECT_TRUE(Model().IsRewardedReady()) << "reloaded after the display";
    }
    EXPECT_FALSE(AlertShown());
}

// A video that is gone by the time the check is done answers not displayed on the next frame.
TEST_F(Rewarded, AVideoGoneAfterTheCheckAnswersNotGranted) {
    Boot(true);
    Network().GetSettings().loadSucceeds = false;
    Network().GetSettings().watchedToEnd = true;
    bool granted = true;
    int calls = 0;
    Model().TryShowRewarded(P::vip_bonus, true, [&](RVDisplayInfo info) {
        ++calls;
        granted = info.IsRewardGranted;
    });
    // The ad is used up by another show before the check answers.
    game->Model<IRVService>().ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    RunUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(granted);
    EXPECT_FALSE(Model().IsAdInProgress());
    EXPECT_FALSE(OverlayShown());
}

// The signal's command: without a ready video or a ticket neither action runs; a ticket runs
// the success; an offline video the failure.
TEST_F(Rewarded, ShowAdWithResultRunsOneActionOrNone) {
    Boot(false);
    std::vector<std::string> ran;
    RequestAd request{P::lucky_wheel, [&] { ran.push_back("success"); }, [&] { ran.push_back("fail"); }};
    Storage().Add(eStorageItem::AdTicket, 1.0);
    game->Signal<ShowAdWithResultSignal>(request);
    EXPECT_EQ(ran, (std::vector<std::string>{"success"}));
    game->Signal<ShowAdWithResultSignal>(request);
    RunUntil([&] { return ran.size() > 1; });
    EXPECT_EQ(ran, (std::vector<std::string>{"success", "fail"})) << "offline";
    Network().GetSettings().loadSucceeds = false;
    game->Advance(0.2);
    if (Model().IsRewardedReady()) game->Model<IRVService>().ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    game->Advance(0.2);
    ASSERT_FALSE(Model().IsRewardedReady());
    game->Signal<ShowAdWithResultSignal>(request);
    game->Advance(0.5);
    EXPECT_EQ(ran.size(), 2u) << "no video and no ticket: nothing";
}

// The video cuts of the timed features, through their commands on the real model: watched, closed
// early, a ticket only (no video loaded), neither.
TEST_F(Rewarded, VideoCutsOfTheTimedFeatures) {
    Boot(true);
    auto& slimes = game->Model<MapSlimesModel>();
    auto& observatory = game->Model<ObservatoryModel>();
    auto& temple = game->Model<LostTempleModel>();
    Storage().Add(eStorageItem::Soft, 1e9);
    game->Signal<StartObservatoryUpgradeSignal>();
    game->Signal<StartLostTempleUpgradeSignal>();
    ASSERT_TRUE(observatory.IsUpgradeInProgress() && temple.IsUpgradeInProgress());
    slimes.SaveData->Timings.Timer = slimes.SaveData->Timings.TimeTotal = 3600.f;
    ASSERT_FALSE(slimes.IsAttackActive());
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.SaveData->PickaxeLoot->UpgradeTime = 6000.f;
    pickaxe.SaveData->PickaxeBattle->BossCooldownTotal = 6000.f;

    // Each case starts from a long timer, so no cut ends one.
    struct Feature {
        const char* name;
        std::function<float&()> left;
        std::function<float()> total;
        std::function<void()> reduce;
    };
    const Feature features[] = {
        {"slimes", [&]() -> float& { return slimes.SaveData->Timings.Timer; }, [&] { return slimes.TimerTotal(); },
         [&] { game->Signal<SlimesWaveReduceCooldownSignal>(); }},
        {"observatory", [&]() -> float& { return observatory.SaveData->UpgradeTimeLeft; },
         [&] { return observatory.GetUpgradeTime(observatory.Level()); }, [&] { game->Signal<ReduceObservatoryUpgradeTimeSignal>(); }},
        {"temple", [&]() -> float& { return temple.SaveData->UpgradeTimeLeft; }, [&] { return temple.GetUpgradeTime(temple.Level()); },
         [&] { game->Signal<ReduceLostTempleUpgradeTimeSignal>(); }},
        {"pick upgrade", [&]() -> float& { return pickaxe.SaveData->PickaxeLoot->UpgradeTimeLeft; },
         [&] { return pickaxe.LootData().UpgradeTimeTotal(); }, [&] { game->Signal<PickaxeReduceUpgradeTimeSignal>(); }},
        {"boss cooldown", [&]() -> float& { return pickaxe.SaveData->PickaxeBattle->BossCooldownLeft; },
         [&] { return pickaxe.BattleData().BossCooldownTotal(); }, [&] { game->Signal<PickaxeSkipBossCooldownSignal>(); }},
    };
    enum Way { Watched, ClosedEarly, TicketOnly, Neither };
    for (const Way way : {Watched, ClosedEarly, TicketOnly, Neither}) {
        const bool video = way == Watched || way == ClosedEarly;
        Network().GetSettings().watchedToEnd = way == Watched;
        Network().GetSettings().loadSucceeds = video;
        if (!video) {
            // A load under way ends first; the ready video is used up elsewhere and no new one loads.
            game->Advance(0.2);
            if (Model().IsRewardedReady()) game->Model<IRVService>().ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
            game->Advance(0.2);
        }
        for (const Feature& f : features) {
            SCOPED_TRACE(::testing::Message() << f.name << " way " << way);
            if (video) RunUntil([&] { return Model().IsRewardedReady(); });
            ASSERT_EQ(Model().IsRewardedReady(), video);
            if (way == TicketOnly) Storage().Add(eStorageItem::AdTicket, 1.0);
            f.left() = 5000.f;
            const float cut = Model().GetSkipTimeByRV(f.total());
            ASSERT_LT(cut, 4000.f);
            const std::size_t shows = Events("video_ads_watched").size();
            f.reduce();
            if (video) RunUntil([&] { return Events("video_ads_watched").size() > shows; });
            game->Frame();
            const bool granted = way == Watched || way == TicketOnly;
            EXPECT_NEAR(f.left(), granted ? 5000.f - cut : 5000.f, 2.f);
            EXPECT_EQ(Storage().Count(eStorageItem::AdTicket), 0.0);
        }
    }
}

// Token skips through their commands, priced by the shipped bands (60 s a token, 120 s from an
// hour, 300 s from four hours): one token short is refused and keeps them, the full price ends
// the timer. The first refinery recipe's whole time is one token.
TEST_F(Rewarded, TokenSkipsOfTheTimedFeatures) {
    Boot(false);
    auto& observatory = game->Model<ObservatoryModel>();
    auto& temple = game->Model<LostTempleModel>();
    auto& crafting = game->Model<ResourcesCraftingModel>();
    Storage().Add(eStorageItem::Soft, 1e9);
    double planks = 0;
    struct Feature {
        const char* name;
        std::function<void(float)> start;  // a timer with that many seconds left (0: its own)
        std::function<bool()> running;
        std::function<void()> skip;
    };
    const Feature features[] = {
        {"observatory",
         [&](float left) {
             game->Signal<StartObservatoryUpgradeSignal>();
             observatory.SaveData->UpgradeTimeLeft = left;
         },
         [&] { return observatory.IsUpgradeInProgress() && observatory.UpgradeTimeLeft() > 0.f; },
         [&] { game->Signal<SkipObservatoryUpgradeSignal>(); }},
        {"temple",
         [&](float left) {
             game->Signal<StartLostTempleUpgradeSignal>();
             temple.SaveData->UpgradeTimeLeft = left;
         },
         [&] { return temple.IsUpgradeInProgress() && temple.UpgradeTimeLeft() > 0.f; },
         [&] { game->Signal<SkipLostTempleUpgradeSignal>(); }},
        {"crafting",
         [&](float) {
             planks = game->Model<ResourcesModel>().ResourceAmount(eResourceItem::WoodPlank);
             const auto* plank = crafting.GetRecipeInfo(eResourceItem::WoodPlank, eCraftingType::Refined);
             ASSERT_TRUE(plank);
             game->Model<ResourcesModel>().AddResource(eResourceItem::Wood, 30);
             game->Signal<CraftSlotSetReceiptSigmal>(CraftSlotSetData{eCraftingType::Refined, 0, plank->ID()});
             game->Advance(0.1);
         },
         // The slot starts the next plank at once while wood lasts: running is no plank yet.
         [&] { return game->Model<ResourcesModel>().ResourceAmount(eResourceItem::WoodPlank) == planks; },
         [&] { game->Signal<SkipResourceCraftTimeSignal>(*crafting.GetSlot(eCraftingType::Refined, 0)); }},
    };
    struct Case {
        const char* feature;
        float left;
        int tokens;
    };
    for (const Case& c : {Case{"observatory", 90.f, 2}, Case{"observatory", 5000.f, 42}, Case{"observatory", 20000.f, 67},
                          Case{"temple", 59.f, 1}, Case{"temple", 3600.f, 30}, Case{"temple", 14400.f, 48}, Case{"crafting", 0.f, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.feature << " " << c.left);
        const Feature& f = *std::find_if(std::begin(features), std::end(features), [&](const Feature& x) { return std::string(x.name) == c.feature; });
        f.start(c.left);
        ASSERT_TRUE(f.running());
        Storage().Add(eStorageItem::SpeedUpToken, c.tokens - 1);
        f.skip();  // no frame between: a band's first second is priced by that band
        EXPECT_TRUE(f.running()) << "one token short";
        EXPECT_EQ(Storage().Count(eStorageItem::SpeedUpToken), c.tokens - 1.0);
        Storage().Add(eStorageItem::SpeedUpToken, 1);
        f.skip();
        game->Advance(0.1);
        EXPECT_FALSE(f.running());
        EXPECT_EQ(Storage().Count(eStorageItem::SpeedUpToken), 0.0);
    }
}

// An empty "RewradedConfig" is said once; the defaults stand: 60 s a token, five videos a task.
TEST(RewardedContent, AnEmptyConfigurationLeavesTheDefaults) {
    testsupport::ExpectLog(R"(ADS :: "RewradedConfig" holds no record)");
    const auto content = std::filesystem::temp_directory_path() / ("campfire-rv-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "Json" / "RewradedConfig.json") << "[]";
    {
        TestGame::Options o;
        o.contentDir = content;
        auto game = TestGame::Boot(std::move(o));
        auto& model = game->Model<RewardedModel>();
        EXPECT_EQ(model.GetRequiredTokensForSkipTime(3600.f), 60);
        EXPECT_EQ(model.GetMaxRV(3600.f), 5);
        EXPECT_EQ(model.GetSkipTimeByRV(3600.f), 720.f);
    }
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace campfire

#include <gtest/gtest.h>

#include "progression/tutorial/TutorialModel.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "base/enums/eLootBoxSubtype.h"
#include "base/enums/eLootBoxType.h"
#include "core/debug/DebugConsole.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "survivors/campfire/CampfireDebuff.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/ui/SlimesAttackButton.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/slimes/ui/SlimesInfoPopup.h"
#include "units/slimes/ui/SlimesProgressNode.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/storage/StorageModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "ui/buttons/UIButtonComponent.h"

namespace {

using campfire::MapSlimesModel;
using campfire::testing::TestGame;

// One portal sending two groups of two slimes of 2 health; a minute of cooldown after it.
void OpenSlimesFromTheFirstLevel(MapSlimesModel& slimes, int groupSize = 2, int groups = 2, float cooldown = 60.f) {
    campfire::MapDataSlimesCommonJson common;
    common.Common.FeatureUnlockedAt = 1;
    common.Campfire = {{1, 30.f}};
    campfire::MapDataSlimesGenerationJson g;
    campfire::SlimeWaveInfo w;
    w.StartFromWave = 1;
    w.Cooldown = cooldown;
    w.Portals.Min = w.Portals.Max = 1;
    w.NextGroupDelay = 2.f;
    w.NextUnitDelay = 0.3f;
    w.AvailableGroups = {1};
    w.GroupsCount = groups;
    g.Wave = {w};
    campfire::SlimeGroupInfo group;
    group.ID = 1;
    group.UnitsCount.Min = group.UnitsCount.Max = groupSize;
    group.UnitsIDs = {campfire::eSlimeType::Regular};
    group.UnitWeight = {1.f};
    g.Groups = {group};
    campfire::SlimeUnitsInfo regular;
    for (auto [stat, value] : {std::pair{campfire::eUnitStats::Health, 2.0}, std::pair{campfire::eUnitStats::Speed, 0.4}}) {
        campfire::UnitStatBalanceFormula f;
        f.Param = stat;
        f.FormulaType = campfire::eFormulaType::Static_A;
        f.A = value;
        regular.Formulas.try_emplace(stat, f);
    }
    g.Units = {regular};
    slimes.ApplyConfigs(common, g);
}

// The island and the finger on its slimes button and on its slimes.
struct SlimeWaves : ::testing::Test {
    std::unique_ptr<TestGame> game;

    void SetUp() override { game = TestGame::BootOnTheIsland(); }
    MapSlimesModel& Slimes() { return game->Model<MapSlimesModel>(); }
    campfire::SlimesAttackButton& Button() {
        auto* b = game->Game().Runtime().Scenes().FindObjectOfType<campfire::SlimesAttackButton>();
        if (!b) throw std::string("no slimes button on the HUD");
        return *b;
    }
    // The player's finger on the slimes button.
    void PressTheButton() { game->TapOn(Button()._holder->GetComponent<campfire::UIButtonComponent>(), 0.3); }
    campfire::SlimesInfoPopup* Popup() {
        return dynamic_cast<campfire::SlimesInfoPopup*>(game->Model<campfire::WindowsService>().FindInstance("SlimesInfoPopup"));
    }
    // The button opens the popup, its start button the wave.
    void StartFromTheButton() {
        PressTheButton();
        game->Advance(0.5);
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr) << "the button opened the info popup";
        game->TapOn(popup->_startButton, 0.5);
        ASSERT_TRUE(Slimes().IsAttackActive()) << "the start button began the wave";
    }
    // Round by round: the button brings the slime nearest the fire into view, the finger taps it
    // through the camera until it bursts. Returns the taps that took health.
    int TapTheSlimesUntilTheWaveEnds(double seconds) {
        int hits = 0;
        const double until = game->Game().Runtime().Time().UnscaledTime() + seconds;
        while (Slimes().IsAttackActive() && game->Game().Runtime().Time().UnscaledTime() < until) {
            if (!Slimes().HasSlimesLeft()) {
                game->Advance(0.1);
                continue;
            }
            PressTheButton();
            game->Advance(0.2);  // the focus ends
            campfire::Unit* slime = Slimes().GetCloststToCampfireSlime();
            for (int tap = 0; slime && !slime->IsDead() && tap < 12; ++tap) {
                const float before = slime->Controllers().Stats->HpCurrent();
                game->TapWorld(slime->Position() + glm::vec3(0.f, 0.35f, 0.f));
                hits += slime->Controllers().Stats->HpCurrent() < before;
            }
        }
        return hits;
    }
    // Every live slime tapped out at once; frame by frame until the wave is over.
    void EndTheWave() {
        Slimes().cheats_EndWave();
        for (int frame = 0; frame < 60 * 20 && Slimes().IsAttackActive(); ++frame) {
            if (Slimes().HasSlimesLeft()) Slimes().CampfireLevelUp();
            game->Frame();
        }
        ASSERT_FALSE(Slimes().IsAttackActive());
    }
};

// The shipped documents: the feature opens at campfire level 3, and wave 1 sends three groups of
// two or three Regulars of 2 health out of one portal: two taps burst one.
TEST_F(SlimeWaves, TheShippedFirstWaveOpensAtItsCampfireLevelStartsFromTheButtonAndIsWonByTaps) {
    // The levels free castaways, whose dialogs would hold the game between the upgrades.
    game->Model<campfire::TutorialModel>().SetDialogsDisabled();
    auto& facilities = game->Model<campfire::MapFacilitiesModel>();
    const int feature = Slimes().Common().Common.FeatureUnlockedAt;
    ASSERT_GT(feature, facilities.CampfireLevel());
    while (facilities.CampfireLevel() < feature) {
        EXPECT_FALSE(Button()._holder->ActiveSelf()) << "the campfire is below the feature's level, " << facilities.CampfireLevel();
        game->Signal<campfire::UpgradeCampfireSignal>();
        // The show waits for the freed castaways to break free (about 7 s each).
        for (int i = 0; i < 160 && facilities.IsCampfireUpgradeActive(); ++i) game->Advance(0.25);
        ASSERT_FALSE(facilities.IsCampfireUpgradeActive()) << "the upgrade's show ends";
    }
    ASSERT_TRUE(Button()._holder->ActiveSelf()) << "the button shows once the feature is open";
    EXPECT_TRUE(Button()._bgStart_Ready->ActiveSelf());
    game->Advance(3.0);  // the level-up banner has gone

    PressTheButton();
    game->Advance(0.5);
    ASSERT_NE(Popup(), nullptr) << "the button opened the info popup";
    EXPECT_EQ(Popup()->_waveName->text, "WAVE 1");
    game->TapOn(Popup()->_startButton, 0.5);
    ASSERT_TRUE(Slimes().IsAttackActive()) << "the start button began the wave";
    EXPECT_TRUE(Button()._bgAttack->ActiveSelf());
    const int slimes = Slimes().GetSlimesTotal();
    EXPECT_GE(slimes, 6);
    EXPECT_LE(slimes, 9);

    const double coins = game->Model<campfire::StorageModel>().Peek(campfire::eStorageItem::Soft);
    const int hits = TapTheSlimesUntilTheWaveEnds(60.0);
    ASSERT_FALSE(Slimes().IsAttackActive()) << "the wave ended within a minute";
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
    EXPECT_FALSE(Slimes().IsDebuffActive()) << "no slime reached the fire";
    EXPECT_EQ(hits, 2 * slimes) << "each tap took one of the 2 health of each slime";
    game->Advance(2.0);
    EXPECT_GT(game->Model<campfire::StorageModel>().Peek(campfire::eStorageItem::Soft), coins) << "the bursts paid";

    auto& alerts = game->Model<campfire::AlertsModel>();
    auto* alert = dynamic_cast<campfire::CustomTextAlert*>(alerts.Find(typeid(campfire::CustomTextAlertRequest)));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->_textLabel->text, "SLIMES WAVE IS FINISHED!");
    EXPECT_TRUE(Button()._bgStart_Cooldown->ActiveSelf());
    EXPECT_GT(Slimes().Timer(), 0.f);
    const std::string& shown = Button()._timerText->text;  // mm:ss under an hour
    ASSERT_EQ(shown.size(), 5u) << shown;
    EXPECT_EQ(shown[2], ':');
}

// The campfire's own upgrade, during a wave, bursts every slime on the map.
TEST_F(SlimeWaves, TheCampfiresUpgradeDuringAWaveKillsEverySlime) {
    OpenSlimesFromTheFirstLevel(Slimes(), 3, 1);
    Slimes().StartSlimeAttack();
    for (int frame = 0; frame < 60 * 5 && Slimes().ActiveSlimes() < 3; ++frame) game->Frame();
    ASSERT_EQ(Slimes().ActiveSlimes(), 3);
    const std::vector<campfire::Unit*> out = Slimes().LiveSlimes();
    game->Signal<campfire::UpgradeCampfireSignal>();
    for (campfire::Unit* slime : out) EXPECT_TRUE(slime->IsDead());
    game->Advance(3.0);
    EXPECT_FALSE(Slimes().HasSlimesLeft());
    EXPECT_FALSE(Slimes().IsAttackActive()) << "nothing more to send: the wave is over";
}

TEST_F(SlimeWaves, AfterFiveWavesTheButtonClaimsTheChestOnce) {
    OpenSlimesFromTheFirstLevel(Slimes());
    for (int wave = 1; wave <= 5; ++wave) {
        Slimes().SaveData->Timings.Timer = 0.f;
        Slimes().StartSlimeAttack();
        for (int i = 0; i < 60 && Slimes().IsAttackActive(); ++i) {
            Slimes().CampfireLevelUp();
            game->Advance(0.5);
        }
        ASSERT_FALSE(Slimes().IsAttackActive()) << wave;
    }
    EXPECT_TRUE(Slimes().CanClaimSlimesRewrad());
    EXPECT_TRUE(Button()._bgClaim->ActiveSelf());
    // The "finished" alerts of the five waves go first: they cover the screen.
    auto& alerts = game->Model<campfire::AlertsModel>();
    for (int i = 0; i < 120 && alerts.IsOnScreen(typeid(campfire::CustomTextAlertRequest)); ++i) game->Advance(0.5);

    // What the gear gacha is asked to open: the common box of the pickaxe kind, once.
    std::vector<std::pair<campfire::eLootBoxType, campfire::eLootBoxSubtype>> boxes;
    auto& lootBox = game->Model<campfire::ShowGachaLootBoxSignal>();
    const auto listener = lootBox.AddListener([&](const campfire::eLootBoxType& type, const campfire::eLootBoxSubtype& subtype) { boxes.emplace_back(type, subtype); });
    EXPECT_FALSE(Slimes().SaveData->ClaimedReward);
    PressTheButton();
    EXPECT_FALSE(Slimes().CanClaimSlimesRewrad());
    EXPECT_TRUE(Slimes().SaveData->ClaimedReward) << "the chest of this cycle is claimed";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::pair(campfire::eLootBoxType::Pickaxe, campfire::eLootBoxSubtype::CommonBox));
    EXPECT_FALSE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>());
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("MapSlimesModelSave").Contains(R"("reward":true)")) << game->SaveOnDisk("MapSlimesModelSave");
    // The chest opens in the loot-box window; its box is played out and closed as a player would.
    auto* lootBoxWindow = dynamic_cast<campfire::GachaLootBoxWindow*>(game->Model<campfire::WindowsService>().FindInstance("GachaLootBoxWindow"));
    ASSERT_TRUE(lootBoxWindow && game->Model<campfire::WindowsService>().IsWindowOpened<campfire::GachaLootBoxWindow>()) << "the chest opens its box on screen";
    for (int tap = 0; tap < 12 && !lootBoxWindow->IsAllCardsShown(); ++tap) game->Tap({270.f, 420.f}, 0.95);
    game->Advance(1.0);
    game->TapOn(lootBoxWindow->_closeButton, 1.0);
    ASSERT_FALSE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::GachaLootBoxWindow>());
    PressTheButton();
    game->Advance(0.5);
    EXPECT_TRUE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>()) << "claimed: the button opens the popup again";
    EXPECT_EQ(boxes.size(), 1u) << "no second box";
}

TEST_F(SlimeWaves, TheButtonsBarIsTheShareOfTheWaveLeftAndItsClockTheCooldown) {
    OpenSlimesFromTheFirstLevel(Slimes(), 4, 3);
    EXPECT_EQ(Button()._progressBar->Progress(), 0.f) << "no wave yet: nothing of nothing left";
    Slimes().StartSlimeAttack();
    ASSERT_EQ(Slimes().GetSlimesTotal(), 12);
    for (int i = 0; i < 60 * 5 && Slimes().ActiveSlimes() < 3; ++i) game->Frame();
    ASSERT_GE(Slimes().ActiveSlimes(), 3);
    // Three of the twelve tapped out: their trees burst them and the counter follows.
    std::vector<campfire::Unit*> three;
    for (auto* zone : game->Game().Runtime().Scenes().FindObjectsOfType<campfire::SlimeSpawnZone>())
        for (auto* slime : zone->Slimes())
            if (three.size() < 3) three.push_back(slime);
    for (auto* slime : three) slime->Controllers().Stats->HitUnit(slime->Controllers().Stats->HpMax());
    game->Advance(2.5);
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 9);
    EXPECT_FLOAT_EQ(Button()._progressBar->Progress(), 0.75f);

    struct Case {
        float cooldown;
        const char* clock;
    };
    EndTheWave();
    for (const Case& c : {Case{3725.f, "01:02:05"}, Case{59.f, "00:59"}}) {
        OpenSlimesFromTheFirstLevel(Slimes(), 1, 1, c.cooldown);
        Slimes().SaveData->Timings.Timer = 0.f;
        Slimes().StartSlimeAttack();
        EndTheWave();
        game->Frame();
        EXPECT_TRUE(Button()._bgStart_Cooldown->ActiveSelf()) << c.cooldown;
        EXPECT_EQ(Button()._timerText->text, c.clock) << c.cooldown;
    }
}

TEST_F(SlimeWaves, TheInfoPopupFillsOneNodePerWaveOfTheChestCycle) {
    OpenSlimesFromTheFirstLevel(Slimes());
    struct Case {
        int wave;
        bool claimed;
        int completed;
        const char* hint;
    };
    for (const Case& c : {Case{1, false, 0, "Defeat 5 more waves to open the chest"}, Case{10, false, 4, "Defeat 1 more waves to open the chest"},
                          Case{6, true, 0, "Defeat 5 more waves to open the chest"}}) {
        Slimes().cheats_SetSlimeWave(c.wave);
        Slimes().SaveData->ClaimedReward = c.claimed;
        PressTheButton();
        game->Advance(0.5);
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr) << c.wave;
        EXPECT_EQ(popup->_waveName->text, "WAVE " + std::to_string(c.wave));
        EXPECT_EQ(popup->_rewardInfoLabel->text, c.hint) << c.wave;
        ASSERT_EQ(popup->_progressNodes.size(), 5u);
        int completed = 0;
        for (auto* node : popup->_progressNodes) {
            EXPECT_NE(node->_completedState->ActiveSelf(), node->_activeState->ActiveSelf());
            completed += node->_completedState->ActiveSelf();
        }
        EXPECT_EQ(completed, c.completed) << c.wave;
        for (int i = 0; i < c.completed; ++i) EXPECT_TRUE(popup->_progressNodes[i]->IsCompleted()) << "the first nodes fill, " << i;
        game->TapOn(popup->_closeButton, 0.5);
        ASSERT_FALSE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>());
    }
}

// The clock moves on when the whole seconds left change: from "00:10" to "00:09" only once
// fewer than 9 seconds are left (a pass every quarter second), not as soon as 9.5 are.
TEST_F(SlimeWaves, TheInfoPopupsClockTurnsOverOnTheWholeSecondsLeft) {
    OpenSlimesFromTheFirstLevel(Slimes());
    Slimes().SaveData->Timings.TimeTotal = 60.f;
    Slimes().SaveData->Timings.Timer = 12.f;
    PressTheButton();
    game->Advance(0.5);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->_reduceTimeState->ActiveSelf()) << "the cooldown runs";
    float turnedAt = -1.f;
    for (int frame = 0; frame < 60 * 4 && turnedAt < 0.f; ++frame) {
        game->Frame();
        if (popup->_cooldownTimeLeft->text == "00:09") turnedAt = Slimes().Timer();
    }
    ASSERT_GT(turnedAt, 0.f) << "the clock never reached 00:09";
    EXPECT_LE(turnedAt, 9.02f);
    EXPECT_GT(turnedAt, 8.7f);
}

// A slime in a pen walled off from the campfire has no whole path: once it has landed it walks
// the mesh to the reachable point nearest its spot and stays inside, never straight through a wall.
TEST_F(SlimeWaves, AWalkingSlimeWithNoPathToTheFireWalksTheMeshAsFarAsItLeads) {
    OpenSlimesFromTheFirstLevel(Slimes(), 1, 1);
    Slimes().StartSlimeAttack();
    std::vector<campfire::SlimePortal*> portals;
    for (auto* zone : game->Game().Runtime().Scenes().FindObjectsOfType<campfire::SlimeSpawnZone>())
        for (auto* portal : zone->GetPortals()) portals.push_back(portal);
    ASSERT_EQ(portals.size(), 1u);
    const glm::vec3 centre = portals[0]->Object().GetTransform().Position();
    const float half = portals[0]->LandDistance() + 3.f;
    auto& scenes = game->Game().Runtime().Scenes();
    for (auto [offset, size] : {std::pair{glm::vec3(half + 0.5f, 0.f, 0.f), glm::vec3(1.f, 3.f, 2.f * half + 2.f)},
                                std::pair{glm::vec3(-half - 0.5f, 0.f, 0.f), glm::vec3(1.f, 3.f, 2.f * half + 2.f)},
                                std::pair{glm::vec3(0.f, 0.f, half + 0.5f), glm::vec3(2.f * half + 2.f, 3.f, 1.f)},
                                std::pair{glm::vec3(0.f, 0.f, -half - 0.5f), glm::vec3(2.f * half + 2.f, 3.f, 1.f)}}) {
        auto& wall = scenes.CreateObject("PenWall");
        wall.GetTransform().SetPosition(centre + offset + glm::vec3(0.f, 1.f, 0.f));
        wall.AddComponent<engine::nav::NavObstacle>().size = size;
    }
    ASSERT_TRUE(engine::nav::NavWorld::Of(game->Game().Runtime()).BuildFromScenes(scenes));
    auto inThePen = [&](glm::vec3 p) { return std::abs(p.x - centre.x) < half && std::abs(p.z - centre.z) < half; };

    campfire::Unit* slime = nullptr;
    ASSERT_TRUE(campfire::testing::AdvanceUntil(*game, 10.0, [&] {
        const auto& live = Slimes().LiveSlimes();
        slime = live.empty() ? nullptr : live.front();
        return slime && slime->Controllers().Move->IsMoving() && !slime->Controllers().Move->PathPoints().empty();
    })) << "the slime never set off along the mesh";
    const glm::vec3 end = slime->Controllers().Move->PathPoints().front();
    EXPECT_TRUE(inThePen(end)) << "its walk ends inside the pen, " << end.x << ", " << end.z;
    for (int frame = 0; frame < 60 * 6 && !slime->Controllers().Move->PathPoints().empty(); ++frame) {
        ASSERT_TRUE(inThePen(slime->Position())) << "frame " << frame;
        game->Frame();
    }
}

TEST_F(SlimeWaves, TheConsoleStartsAWaveEndsItAndFreezesTheCampfire) {
    OpenSlimesFromTheFirstLevel(Slimes());
    auto& console = game->Model<campfire::DebugConsole>();
    struct Case {
        const char* line;
        const char* answer;
    };
    for (const Case& c : {Case{"slimes_freeze soon", "usage: slimes_freeze <seconds>"}, Case{"slimes_wave 0", "usage: slimes_wave <n>, n from 1"},
                          Case{"slimes_wave 3", "slime wave 3"}, Case{"slimes_start", "slime wave asked for"},
                          Case{"slimes_freeze 12", "campfire frozen for 12 s"}, Case{"slimes_end_wave", "slime wave ends with its slimes"}}) {
        ASSERT_TRUE(console.Run(c.line)) << c.line;
        EXPECT_EQ(console.LastAnswer(), c.answer);
    }
    EXPECT_TRUE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 3);
    EXPECT_FLOAT_EQ(Slimes().DebuffTimeLeft(), 12.f);
    EXPECT_EQ(Slimes().SaveData->Attack.GroupsToSpawn, 0);
}

// Online (the internet check asks a loopback page that answers), so a video can play.
struct SlimeWavesOnline : SlimeWaves {
    testsupport::LocalHttpServer page{200};

    void SetUp() override {
        TestGame::Options o;
        o.probePage = page.Url();
        game = TestGame::BootOnTheIsland(std::move(o));
    }
    campfire::RewardedModel& Rewarded() { return game->Model<campfire::RewardedModel>(); }
    campfire::LocalAdNetwork& Network() { return dynamic_cast<campfire::LocalRVService&>(game->Model<campfire::IRVService>()).Network(); }
    // Frames with a little real time for the loopback page, until `done` or 10 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// In a cooldown the popup's video button takes a real tap when a video is loaded or an ad ticket
// is held (the ticket goes first), and the cut is the time one video takes off the whole cooldown;
// with neither the button is off and a tap changes nothing.
TEST_F(SlimeWavesOnline, TheVideoButtonInACooldownCutsItByOneVideosTime) {
    OpenSlimesFromTheFirstLevel(Slimes(), 2, 2, 3600.f);
    auto& storage = game->Model<campfire::StorageModel>();
    struct Case {
        const char* name;
        bool video, ticket, live;
    };
    for (const Case& c : {Case{"a loaded video", true, false, true}, Case{"a ticket and no video", false, true, true},
                          Case{"neither", false, false, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.video && Rewarded().IsRewardedReady()) {
            // The loaded video is used up elsewhere and no new one loads.
            Network().GetSettings().loadSucceeds = false;
            game->Model<campfire::IRVService>().ShowRewarded(campfire::RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
            game->Advance(0.3);
        }
        if (c.video) RunUntil([&] { return Rewarded().IsRewardedReady(); });
        ASSERT_EQ(Rewarded().IsRewardedReady(), c.video);
        if (c.ticket) storage.Add(campfire::eStorageItem::AdTicket, 1.0);
        Slimes().SaveData->Timings.TimeTotal = 3600.f;
        Slimes().SaveData->Timings.Timer = 3000.f;
        PressTheButton();
        game->Advance(0.5);
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->_reduceTimeState->ActiveSelf()) << "the cooldown runs";
        game->Advance(1.1);  // the clock turns over a second: the button is brought up to date
        EXPECT_EQ(popup->_skipRV->IsInteractable(), c.live);
        const float cut = game->Model<campfire::IRewardedTimeSkips>().GetSkipTimeByRV(Slimes().TimerTotal());
        EXPECT_EQ(cut, Rewarded().GetSkipTimeByRV(3600.f));
        const float before = Slimes().Timer();
        game->TapOn(popup->_skipRV, 0.4);  // the button acts after its input delay
        if (c.video) RunUntil([&] { return Slimes().Timer() < before - cut / 2; });
        EXPECT_NEAR(Slimes().Timer(), c.live ? before - cut : before, 2.5f);
        EXPECT_EQ(storage.Count(campfire::eStorageItem::AdTicket), 0.0);
        game->TapOn(popup->_closeButton, 0.5);
        ASSERT_FALSE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>());
    }
}

// A player whose campfire stands at the feature's level, on a data folder two games share.
struct SlimeWavesSaved : SlimeWaves {
    testsupport::ScratchFolder scratch;

    void SetUp() override {
        testsupport::PutSaveDocument(scratch.Path(), "MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":3}],"fresh":false})");
        Boot();
    }
    void TearDown() override { game.reset(); }  // before its folder goes
    void Boot() {
        TestGame::Options o;
        o.dataDir = scratch.Path();
        game = TestGame::BootOnTheIsland(std::move(o));
    }
    int PortalsOnTheMap() {
        int n = 0;
        for (auto* zone : game->Game().Runtime().Scenes().FindObjectsOfType<campfire::SlimeSpawnZone>())
            n += static_cast<int>(zone->GetPortals().size());
        return n;
    }
};

// The shipped second wave (groups of Regulars and Bigs out of one or two portals) is cut off by
// the phone mid-flight: the game goes to the background and its process is killed. The next
// start rebuilds the portals with the groups still due and the slimes where they stood.
TEST_F(SlimeWavesSaved, ASecondWaveKilledMidFlightIsRebuiltAndEndsWhenItsSlimesAreTappedOut) {
    Slimes().cheats_SetSlimeWave(2);
    game->Advance(0.6);
    StartFromTheButton();
    for (int frame = 0; frame < 60 * 5 && Slimes().ActiveSlimes() < 2; ++frame) game->Frame();
    game->Advance(0.6);  // landed
    auto& attack = Slimes().SaveData->Attack;
    ASSERT_GT(attack.GroupsToSpawn, 0) << "groups still due";
    ASSERT_GE(Slimes().ActiveSlimes(), 2);
    PressTheButton();
    game->Advance(0.2);
    campfire::Unit* hurt = Slimes().GetCloststToCampfireSlime();
    ASSERT_NE(hurt, nullptr);
    game->TapWorld(hurt->Position() + glm::vec3(0.f, 0.35f, 0.f));
    const float hp = hurt->Controllers().Stats->HpCurrent();
    ASSERT_LT(hp, hurt->Controllers().Stats->HpMax()) << "the finger took one health";
    const int live = Slimes().ActiveSlimes();
    const int portals = PortalsOnTheMap();
    const int total = attack.SlimesTotal;
    const int left = attack.SlimesLeft;
    const int due = attack.GroupsToSpawn;
    ASSERT_GT(portals, 0);

    game->Game().Pause(true);
    game->Frame();
    game.reset();
    Boot();

    ASSERT_TRUE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
    EXPECT_EQ(PortalsOnTheMap(), portals);
    EXPECT_EQ(Slimes().SaveData->Attack.GroupsToSpawn, due);
    EXPECT_EQ(Slimes().SaveData->Attack.SlimesTotal, total);
    ASSERT_EQ(Slimes().ActiveSlimes(), live);
    int atHp = 0;
    for (campfire::Unit* s : Slimes().LiveSlimes()) atHp += s->Controllers().Stats->HpCurrent() == hp;
    EXPECT_GE(atHp, 1) << "the tapped slime keeps its health";
    EXPECT_LE(Slimes().GetSlimesLeftInWave(), left);
    EXPECT_GE(Slimes().GetSlimesLeftInWave(), live);

    TapTheSlimesUntilTheWaveEnds(90.0);
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 3);
    EXPECT_EQ(Slimes().GetSlimesLeftInWave(), 0);
    EXPECT_FALSE(Slimes().HasSlimesLeft());
    game->Advance(0.5);
    EXPECT_EQ(PortalsOnTheMap(), 0);
}

// Untouched, the shipped first wave's Regulars (20 damage) reach the fire through their own
// tree: the first one freezes it for the 10 s floor (20 % of 30 s is less), and each arrival
// leaves the wave until it ends.
TEST_F(SlimeWavesSaved, SlimesLeftAloneReachTheFireAndFreezeIt) {
    Slimes().StartSlimeAttack();
    ASSERT_TRUE(Slimes().IsAttackActive());
    const int total = Slimes().GetSlimesTotal();
    for (int frame = 0; frame < 60 * 40 && !Slimes().IsDebuffActive(); ++frame) game->Frame();
    ASSERT_TRUE(Slimes().IsDebuffActive()) << "a slime reached the fire within 40 s";
    EXPECT_NEAR(Slimes().DebuffTimeLeft(), 10.f, 0.05f);
    EXPECT_LT(Slimes().GetSlimesLeftInWave(), total) << "the slime on the fire is gone";
    for (int frame = 0; frame < 60 * 60 && Slimes().IsAttackActive(); ++frame) game->Frame();
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
}

// The shipped campfire's freeze view: its countdown and pile show, and a finger on the fire
// (through the camera) takes the common document's 1.5 s off the freeze each time.
TEST_F(SlimeWavesSaved, TapsOnTheFrozenFireShortenTheFreeze) {
    auto* debuff = game->Game().Runtime().Scenes().FindObjectOfType<campfire::CampfireDebuff>();
    ASSERT_NE(debuff, nullptr) << "the campfire carries its freeze view";
    Slimes().cheats_SetDebuffTime(20.f);
    game->Advance(0.5);
    EXPECT_TRUE(debuff->_timerCanvas->ActiveSelf());
    EXPECT_EQ(debuff->CountdownText(), "00:20");  // whole seconds, rounded up
    const glm::vec3 fire = game->Model<campfire::MapFacilitiesModel>().GetFacility(campfire::eFacilityType::CampFire)->Position();
    const float before = Slimes().DebuffTimeLeft();
    game->TapWorld(fire + glm::vec3(0.f, 0.5f, 0.f));
    game->TapWorld(fire + glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_NEAR(Slimes().DebuffTimeLeft(), before - 3.f - 6.f / 60.f, 0.05f);
    EXPECT_EQ(debuff->LabelsInFlight(), 2u);
    Slimes().cheats_SetDebuffTime(0.f);
    game->Advance(0.5);
    EXPECT_FALSE(debuff->_timerCanvas->ActiveSelf());
}

// The shipped game reading a broken generation document: the popup's start is refused with a
// log line and the button stays ready for the next try.
TEST(SlimeWavesBadDocuments, AGenerationWithoutAWaveOrWithUnknownGroupsStartsNothing) {
    struct Case {
        const char* what;
        const char* document;
        std::vector<const char*> logs;
    };
    const std::vector<Case> cases{
        {"no wave record", R"([{"Wave": [], "Groups": [], "Units": []}])", {"SLIMES :: no wave record in MapSlimesGeneration_1; wave 1 is not started"}},
        {"a group id without a record",
         R"([{"Wave": [{"StartFromWave": 1, "Cooldown": 60, "Portals": {"Min": 1, "Max": 1}, "NextGroupDelay": 5, "NextUnitDelay": 0.5,)"
         R"( "AvailableGroups": [9], "GroupsCount": 2}], "Groups": [], "Units": []}])",
         {"SLIMES :: wave 1 names group 9, which has no record; it is left out", "SLIMES :: wave 1 has no group to send; it is not started"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* line : c.logs) testsupport::ExpectLog(line);
        testsupport::ScratchFolder scratch;
        const auto content = scratch.Path() / "content";
        std::filesystem::copy(campfire::Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "Json" / "MapSlimesGeneration_1.json", std::ios::binary | std::ios::trunc) << c.document;
        testsupport::PutSaveDocument(scratch.Path() / "data", "MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":3}],"fresh":false})");
        auto game = TestGame::BootOnTheIsland(TestGame::Options{.contentDir = content, .dataDir = scratch.Path() / "data"});
        auto& slimes = game->Model<MapSlimesModel>();
        auto* button = game->Game().Runtime().Scenes().FindObjectOfType<campfire::SlimesAttackButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->_holder->ActiveSelf());
        game->TapOn(button->_holder->GetComponent<campfire::UIButtonComponent>(), 0.5);
        auto* popup = dynamic_cast<campfire::SlimesInfoPopup*>(game->Model<campfire::WindowsService>().FindInstance("SlimesInfoPopup"));
        ASSERT_NE(popup, nullptr);
        game->TapOn(popup->_startButton, 0.5);
        EXPECT_FALSE(slimes.IsAttackActive());
        EXPECT_EQ(slimes.AttackWaveIndex(), 1);
        EXPECT_TRUE(button->_bgStart_Ready->ActiveSelf()) << "ready for the next try";
        game->Advance(2.0);
        EXPECT_FALSE(slimes.IsAttackActive());
        game.reset();
    }
}

}  // namespace

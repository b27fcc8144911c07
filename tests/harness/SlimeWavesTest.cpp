#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/debug/DebugConsole.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/ui/SlimesAttackButton.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/slimes/ui/SlimesInfoPopup.h"
#include "units/slimes/ui/SlimesProgressNode.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/camera/CameraController.h"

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

struct SlimeWaves : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::BootOnTheIsland();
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

TEST_F(SlimeWaves, AWaveStartedFromTheButtonIsWonByTapsOnTheSlimes) {
    EXPECT_FALSE(Button()._holder->ActiveSelf()) << "the campfire is below the feature's level";
    OpenSlimesFromTheFirstLevel(Slimes());
    ASSERT_TRUE(Button()._holder->ActiveSelf()) << "the button shows once the feature is open";
    EXPECT_TRUE(Button()._bgStart_Ready->ActiveSelf());

    PressTheButton();
    auto& windows = game->Model<campfire::WindowsService>();
    game->Advance(0.5);
    ASSERT_TRUE(windows.IsWindowOpened<campfire::SlimesInfoPopup>());
    auto* popup = dynamic_cast<campfire::SlimesInfoPopup*>(windows.FindInstance("SlimesInfoPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_waveName->text, "WAVE 1");
    game->TapOn(popup->_startButton, 0.5);
    ASSERT_TRUE(Slimes().IsAttackActive()) << "the start button began the wave";
    EXPECT_TRUE(Button()._bgAttack->ActiveSelf());

    // Each slime out of the portal: the button brings it into view, the finger taps it out.
    auto& camera = game->Model<campfire::CameraController>();
    int taps = 0;
    for (int round = 0; round < 400 && Slimes().IsAttackActive(); ++round) {
        game->Advance(0.1);
        if (!Slimes().HasSlimesLeft()) continue;
        PressTheButton();
        game->Advance(0.4);  // the focus
        campfire::Unit* slime = Slimes().GetCloststToCampfireSlime();
        if (!slime || slime->IsDead()) continue;
        const float before = slime->Controllers().Stats->HpCurrent();
        game->TapWorld(slime->Position() + glm::vec3(0.f, 0.35f, 0.f));
        ++taps;
        if (slime->Controllers().Stats->HpCurrent() < before) continue;
        (void)camera;
    }
    EXPECT_FALSE(Slimes().IsAttackActive());
    EXPECT_EQ(Slimes().AttackWaveIndex(), 2);
    EXPECT_FALSE(Slimes().IsDebuffActive()) << "no slime reached the fire";
    EXPECT_GE(taps, 8);

    auto& alerts = game->Model<campfire::AlertsModel>();
    auto* alert = dynamic_cast<campfire::CustomTextAlert*>(alerts.Find(typeid(campfire::CustomTextAlertRequest)));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->_textLabel->text, "SLIMES WAVE IS FINISHED!");
    game->Advance(0.5);
    EXPECT_TRUE(Button()._bgStart_Cooldown->ActiveSelf());
    const std::string& shown = Button()._timerText->text;  // mm:ss under an hour
    ASSERT_EQ(shown.size(), 5u) << shown;
    EXPECT_EQ(shown[2], ':');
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

    PressTheButton();
    EXPECT_FALSE(Slimes().CanClaimSlimesRewrad());
    EXPECT_TRUE(game->Logged("GACHA :: loot box Pickaxe / CommonBox asked for"));
    EXPECT_FALSE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>());
    PressTheButton();
    game->Advance(0.5);
    EXPECT_TRUE(game->Model<campfire::WindowsService>().IsWindowOpened<campfire::SlimesInfoPopup>()) << "claimed: the button opens the popup again";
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

}  // namespace

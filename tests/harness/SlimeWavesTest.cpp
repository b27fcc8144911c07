#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include <glm/glm.hpp>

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
#include "units/slimes/ui/SlimesInfoPopup.h"
#include "world/camera/CameraController.h"

namespace {

using campfire::MapSlimesModel;
using campfire::testing::TestGame;

// One portal sending two groups of two slimes of 2 health; a minute of cooldown after it.
void OpenSlimesFromTheFirstLevel(MapSlimesModel& slimes) {
    campfire::MapDataSlimesCommonJson common;
    common.Common.FeatureUnlockedAt = 1;
    common.Campfire = {{1, 30.f}};
    campfire::MapDataSlimesGenerationJson g;
    campfire::SlimeWaveInfo w;
    w.StartFromWave = 1;
    w.Cooldown = 60.f;
    w.Portals.Min = w.Portals.Max = 1;
    w.NextGroupDelay = 2.f;
    w.NextUnitDelay = 0.3f;
    w.AvailableGroups = {1};
    w.GroupsCount = 2;
    g.Wave = {w};
    campfire::SlimeGroupInfo group;
    group.ID = 1;
    group.UnitsCount.Min = group.UnitsCount.Max = 2;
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

}  // namespace

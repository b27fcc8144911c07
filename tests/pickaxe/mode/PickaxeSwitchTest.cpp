#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/audio/AudioManagerView.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/missions/ShowMissionPanelSignal.h"
#include "tests/harness/TestGame.h"
#include "ui/navigation/IPickaxeMode.h"
#include "units/core/Unit.h"
#include "world/camera/CameraController.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// The booted island and the navigation bar's switch, as the bar calls it.
struct Switch {
    std::unique_ptr<TestGame> game = TestGame::BootOnTheIsland();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    CameraController& camera = game->Model<CameraController>();
    int loads = 0;
    bool missionItemShown = true, missionPanelShown = true;
    engine::Subscription onLoaded = game->Model<MapLoadedSignal>().AddListener([this](Maps map) { loads += map == Maps::Map_0_Pickaxe; });
    engine::Subscription onItem = game->Model<ShowActiveMissionItemSignal>().AddListener([this](bool show) { missionItemShown = show; });
    engine::Subscription onPanel = game->Model<ShowMissionPanelSignal>().AddListener([this](bool show) { missionPanelShown = show; });

    void Enter() {
        game->Model<IPickaxeMode>().SwitchToPickaxeMode();
        for (int i = 0; i < 600 && !pickaxe.IsPickaxeLoaded(); ++i) game->Frame();
        game->Frame();
    }
    void Leave() {
        game->Model<IPickaxeMode>().SwitchToIdleMode();
        game->Frame();
    }
    std::string Music() {
        auto* view = game->Game().Runtime().Scenes().FindObjectOfType<AudioManagerView>(true);
        return view && view->ActiveLoopAudio() ? view->ActiveLoopAudio()->Name() : "";
    }
    int Heroes() {
        int n = 0;
        for (Unit* u : game->Game().Runtime().Scenes().FindObjectsOfType<Unit>(true)) n += u->UnitType == eUnitType::SurvivorPickaxe;
        return n;
    }
};

// In, out and in again: the scene is added once and stays; the camera looks at the expedition,
// then back at the island spot it left; the mission widgets hide and come back; the mode the
// expedition was in is the one it finds again.
TEST(PickaxeSwitch, TheSceneLoadsOnceAndTheIslandViewComesBack) {
    Switch s;
    const glm::vec3 island = s.camera.GetCameraLookPoint();
    s.Enter();
    ASSERT_TRUE(s.pickaxe.IsPickaxeActive());
    EXPECT_EQ(s.loads, 1);
    EXPECT_EQ(s.Heroes(), 1);
    EXPECT_FALSE(s.missionItemShown);
    EXPECT_FALSE(s.missionPanelShown);
    EXPECT_GT(glm::distance(s.camera.GetCameraLookPoint(), island), 100.f) << "the expedition lies far off the island";
    ASSERT_TRUE(s.camera.LastParams().has_value());
    EXPECT_LT(glm::distance(s.camera.LastParams()->LookPoint, island), 1e-3f);
    EXPECT_FLOAT_EQ(s.camera.LastParams()->Time, 0.33f);

    s.pickaxe.SwitchToLootMode();
    s.Leave();
    EXPECT_FALSE(s.pickaxe.IsPickaxeActive());
    EXPECT_TRUE(s.missionItemShown);
    EXPECT_TRUE(s.missionPanelShown);
    EXPECT_LT(glm::distance(s.camera.GetCameraLookPoint(), island), 1e-3f);
    EXPECT_EQ(s.Music(), "MusicMain.ogg");
    EXPECT_EQ(s.pickaxe.CurrentMode(), ePickaxeMode::LootCollect) << "leaving keeps the mode";

    s.Enter();
    EXPECT_TRUE(s.pickaxe.IsPickaxeActive());
    EXPECT_EQ(s.loads, 1) << "a second entry loads nothing";
    EXPECT_EQ(s.Heroes(), 1);
    EXPECT_EQ(s.pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
}

// The music follows what the expedition is doing when the player arrives.
TEST(PickaxeSwitch, AFightStillOnBringsItsMusic) {
    struct Case {
        bool fight;
        const char* music;
    };
    for (const Case c : {Case{false, "MusicPickaxeLevel.ogg"}, Case{true, "MusicPickaxeFight.ogg"}}) {
        SCOPED_TRACE(c.music);
        Switch s;
        s.Enter();
        s.Leave();
        if (c.fight) s.pickaxe.SwitchToBossFightMode();
        s.Enter();
        EXPECT_EQ(s.Music(), c.music);
    }
}

// A second entry signal while the expedition is on (here: still loading, then arrived) would
// load the scene twice and take the expedition's view as the island's memo, stranding the player
// there on the way back: it is ignored and said.
TEST(PickaxeSwitch, AnEntryWhileOnIsIgnoredAndTheMemoKept) {
    Switch s;
    const glm::vec3 island = s.camera.GetCameraLookPoint();
    s.game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    s.Enter();
    EXPECT_EQ(s.loads, 1);
    EXPECT_EQ(s.Heroes(), 1);
    s.Enter();
    EXPECT_TRUE(s.game->Logged("the entry is ignored"));
    ASSERT_TRUE(s.camera.LastParams().has_value());
    EXPECT_LT(glm::distance(s.camera.LastParams()->LookPoint, island), 1e-3f);
    s.Leave();
    EXPECT_LT(glm::distance(s.camera.GetCameraLookPoint(), island), 1e-3f);
}

}  // namespace
}  // namespace campfire

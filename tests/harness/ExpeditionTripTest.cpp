#include <gtest/gtest.h>

#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"

#include <memory>

#include <glm/glm.hpp>

#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeLootRewardSignal.h"
#include "pickaxe/mode/PickaxeLootObstackle.h"
#include "pickaxe/mode/PickaxeModeController.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

NavigationBarButton* PickaxeTab(TestGame& game) {
    for (auto* button : game.Game().Runtime().Scenes().FindObjectsOfType<NavigationBarButton>(true))
        if (button->type == eNavigationBarItemType::Pickaxe) return button;
    return nullptr;
}

// A player at campfire 3 taps the expedition tab: the scene comes in, the camera goes there, a
// loot run slides the obstacle in, the hero's tree strikes it until it bursts and the run pays;
// a tap on the tab again brings the island view back where it was, and the way back in loads
// nothing more.
TEST(ExpeditionTrip, TheNavigationBarTakesThePlayerThereAndBack) {
    auto game = TestGame::BootOnTheIsland();
    auto& pickaxe = game->Model<PickaxeModel>();
    auto& camera = game->Model<CameraController>();
    auto& facilities = game->Model<MapFacilitiesModel>();
    int loads = 0, rewards = 0;
    auto onLoaded = game->Model<MapLoadedSignal>().AddListener([&](Maps map) { loads += map == Maps::Map_0_Pickaxe; });
    auto onReward = game->Model<PickaxeLootRewardSignal>().AddListener([&] { ++rewards; });
    // The levels free castaways, whose dialogs would shade the bar.
    game->Model<TutorialModel>().SetDialogsDisabled();
    while (facilities.GetFacilityLevel(eFacilityType::CampFire) < 3) facilities.UpgradeFacility(eFacilityType::CampFire);
    game->Advance(0.5);
    // The freed castaways break free and walk out before the player goes.
    for (int i = 0; i < 120 && game->Model<SurvivorsModel>().WaitingForSurvivorsSpawn(); ++i) game->Advance(0.25);
    NavigationBarButton* tab = PickaxeTab(*game);
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(tab->IsLocked());
    const glm::vec3 island = camera.GetCameraLookPoint();

    game->TapOn(tab, 0.5);
    ASSERT_TRUE(pickaxe.IsPickaxeActive()) << "the tap entered the expedition";
    for (int i = 0; i < 600 && !pickaxe.IsPickaxeLoaded(); ++i) game->Frame();
    game->Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_GT(glm::distance(camera.GetCameraLookPoint(), island), 100.f);
    auto* controller = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeModeController>(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Loot(), nullptr);

    pickaxe.SwitchToLootMode();
    bool broke = false;
    for (int i = 0; i < 60 * 30 && pickaxe.CurrentMode() == ePickaxeMode::LootCollect; ++i) {
        game->Frame();
        broke = broke || !controller->Loot()->CanBeTriggered();
    }
    EXPECT_TRUE(broke);
    EXPECT_EQ(rewards, 1);
    // The reward's popup holds the piece and shades the bar: the player takes it first.
    auto* popup = dynamic_cast<PickaxeLootPopup*>(game->Model<WindowsService>().FindInstance("PickaxeLootPopup"));
    ASSERT_NE(popup, nullptr);
    game->TapOn(popup->_equipButton, 0.6);
    EXPECT_FALSE(game->Model<WindowsService>().IsWindowOpened<PickaxeLootPopup>());

    game->TapOn(tab, 0.5);
    EXPECT_FALSE(pickaxe.IsPickaxeActive());
    EXPECT_LT(glm::distance(camera.GetCameraLookPoint(), island), 1e-3f) << "the island view is back";

    game->TapOn(tab, 0.5);
    EXPECT_TRUE(pickaxe.IsPickaxeActive());
    EXPECT_EQ(loads, 1) << "no second load";
}

}  // namespace
}  // namespace campfire

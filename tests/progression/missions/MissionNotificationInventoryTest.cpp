/*
 * Boots a full game on a scratch copy of the loopback content and checks when the mission-complete
 * notification appears. The fixture writes its own mission list before booting, then raises the
 * campfire so the equipment tab can be used. The test opens the inventory from that tab, earns the
 * coins the active mission asks for, and reads the notification's panel, position and alpha. It
 * then taps the tab again and checks that closing the inventory hides the notification early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/gacha/ui/GachaInventoryWindow.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ui/MissionCompleteNotification.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// A player with the gear open (campfire 3) whose missions each ask for 10 earned coins.
struct InventoryGame {
    // Declared before the game so that it is destroyed after it: the folder outlives the game that
    // was booted on it.
    testsupport::ScratchFolder overlay;
    std::unique_ptr<TestGame> game;

    InventoryGame() {
        std::filesystem::copy(TestGame::kLoopbackContent, overlay.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(overlay.Path() / "Json");
        std::string list = "[";
        // The comma goes before every entry but the first: id 0 adds none, ids 1 and 2 each add
        // one, and the closing bracket is added on writing.
        for (int id = 0; id < 3; ++id)
            list += std::string(id ? "," : "") + R"({"Id":)" + std::to_string(id) +
                    R"(,"MissionType":"CollectCoins","Parameter":10,"Reward":{"Type":"SoftCurrency","Amount":25}})";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the boot below.
        std::ofstream(overlay.Path() / "Json" / "MissionsList_1.json") << list << "]";
        TestGame::Options o;
        o.contentOverlay = overlay.Path();
        game = TestGame::BootTutorialsDone(o);
        // The levels free castaways, whose dialogs would shade the bar.
        game->Model<TutorialModel>().SetDialogsDisabled();
        auto& facilities = game->Model<MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < 3) facilities.UpgradeFacility(eFacilityType::CampFire);
        game->Advance(0.5);
    }
    // Gives the first non-null equipment button, or null when there is no bar or no such button,
    // so callers check the result before tapping.
    NavigationBarButton* EquipmentTab() {
        auto* bar = game->Game().Runtime().Scenes().FindObjectOfType<NavigationBar>(true);
        if (!bar) return nullptr;
        for (auto* b : bar->buttons)
            if (b && b->type == eNavigationBarItemType::Equipment) return b;
        return nullptr;
    }
    bool InventoryOpen() { return game->Model<WindowsService>().IsWindowOpened<GachaInventoryWindow>(); }
    void EarnCoins(double n) { game->Model<StorageModel>().Add(eStorageItem::Soft, n, false, eStorageSource::Base); }
};

// On the island the notification stays away; with the gear screen opened from the bar it drops in
// for a mission met there, and closing the screen during its pause slides it out at once.
TEST(MissionCompleteNotification, DropsInWhileTheInventoryIsOpenAndSlidesOutWhenItCloses) {
    InventoryGame g;
    auto* note = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionCompleteNotification>(true);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->_holder, nullptr);
    ASSERT_NE(note->_canvasGroup, nullptr);
    ASSERT_FALSE(g.game->Model<PickaxeModel>().IsPickaxeActive());
    auto& missions = g.game->Model<MissionsModel>();
    // Taken before the coins are earned, so the later checks stay on this mission even if another
    // becomes active.
    const AMission* first = missions.ActiveMission();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->IsCompleted());

    NavigationBarButton* tab = g.EquipmentTab();
    ASSERT_NE(tab, nullptr);
    g.game->TapOn(tab, 0.8);
    ASSERT_TRUE(g.InventoryOpen()) << "the equipment tab opens the inventory";
    EXPECT_FALSE(note->IsPanelActive());

    // Exactly the mission's parameter of 10, so this single grant completes it.
    g.EarnCoins(10);
    g.game->Frame();
    ASSERT_TRUE(first->IsCompleted());
    EXPECT_TRUE(note->IsPanelActive());
    EXPECT_TRUE(note->_holder->Object().ActiveInHierarchy());
    EXPECT_EQ(note->_description->text, first->Params().Description);
    g.game->Advance(0.5);
    EXPECT_FLOAT_EQ(note->_holder->anchoredPosition.y, 0.f);
    EXPECT_FLOAT_EQ(note->_canvasGroup->alpha, 1.f);

    // Well inside its 2 s pause: only the closing can send it away now.
    g.game->Advance(0.8);
    // About 1.3 s after completion; a 2 s pause cannot have run out, even counted from the
    // completion itself.
    g.game->TapOn(tab);
    g.game->Advance(0.4);
    EXPECT_FALSE(g.InventoryOpen());
    EXPECT_FALSE(note->IsPanelActive());
    EXPECT_FLOAT_EQ(note->_holder->anchoredPosition.y, MissionCompleteNotification::kHiddenY);
    EXPECT_FLOAT_EQ(note->_canvasGroup->alpha, 0.f);
}

}  // namespace

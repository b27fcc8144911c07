/*
 * Boots a complete test game, raises the campfire to level 3 and then drives the gear windows the
 * way a player would. SetUp has to finish first, since the helpers work on the one game it leaves
 * in the fixture. The openers build on each other: OpenInventory must come before CardOf,
 * OpenDetails taps the card CardOf finds, and OpenMerge goes on from the detail popup. Lookups
 * answer null when nothing matches, while the openers assert that the expected window came up.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaEquippedItemUI.h"
#include "pickaxe/gacha/ui/GachaInventoryItemUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlotUI.h"
#include "pickaxe/gacha/ui/GachaInventoryTab.h"
#include "pickaxe/gacha/ui/GachaInventoryWindow.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopup.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopup.h"
#include "pickaxe/gacha/ui/GachaItemsStatsPopup.h"
#include "pickaxe/gacha/ui/GachaMergeItemUI.h"
#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/hud/GameUIManager.h"

namespace campfire::gacha_testing {

// A player on the island with every tutorial done and the campfire at the level that opens the
// gear; the inventory and its popups are reached by taps only.
struct GachaWindowsGame : ::testing::Test {
    std::unique_ptr<testing::TestGame> game;

    void SetUp() override {
        game = testing::TestGame::BootTutorialsDone();
        ASSERT_TRUE(game->StartSequenceFinished());
        // The levels free castaways, whose dialogs would shade the bar.
        game->Model<TutorialModel>().SetDialogsDisabled();
        auto& facilities = game->Model<MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < 3) facilities.UpgradeFacility(eFacilityType::CampFire);
        // Castaways arrive over game time, so this polls in steps of 0.25 s; 120 steps cap the
        // wait at 30 s and keep the loop finite.
        game->Advance(0.5);
        for (int i = 0; i < 120 && game->Model<SurvivorsModel>().WaitingForSurvivorsSpawn(); ++i) game->Advance(0.25);
    }
    void TearDown() override { game.reset(); }

    GachaItemsModel& Items() { return game->Model<GachaItemsModel>(); }
    WindowsService& Windows() { return game->Model<WindowsService>(); }
    engine::SceneManager& Scenes() { return game->Game().Runtime().Scenes(); }
    // Raises a new item in one Upgrade call instead of level by level. The points handed over are
    // those for the level after the target: Give(id, 3) passes CalcUpgradePointsForLevel(4). The
    // id must be one the model can create, because the result is dereferenced at once.
    GachaItem& Give(const std::string& id, int level = 1) {
        GachaItem& item = *Items().AddNewItem(id);
        if (level > 1) item.Upgrade(0.f, level, item.CalcUpgradePointsForLevel(level + 1));
        return item;
    }

    NavigationBarButton* EquipmentTab() {
        auto* bar = Scenes().FindObjectOfType<NavigationBar>(true);
        if (!bar) return nullptr;
        // Entries of the bar may be null, hence the check before the type is read.
        for (auto* b : bar->buttons)
            if (b && b->type == eNavigationBarItemType::Equipment) return b;
        return nullptr;
    }
    // Picks the first open window whose dynamic type is W or derives from it. Null means none is
    // open, so the same call also proves that a window has closed.
    template <class W>
    W* Open() {
        for (AWindowBase* w : Windows().OpenedWindows())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
    GachaInventoryWindow* Inventory() { return Open<GachaInventoryWindow>(); }
    GachaItemDetailPopup* Detail() { return Open<GachaItemDetailPopup>(); }
    GachaItemUpgradePopup* Merge() { return Open<GachaItemUpgradePopup>(); }

    void OpenInventory() {
        auto* tab = EquipmentTab();
        ASSERT_NE(tab, nullptr);
        game->TapOn(tab, 0.8);
        ASSERT_NE(Inventory(), nullptr) << "the equipment tab opens the inventory";
    }
    // The item's card in its tab's grid (the tab shown first).
    GachaInventoryItemUI* CardOf(const GachaItem& item) {
        // Needs the inventory open. Cards are matched by the item's address, so two items with the
        // same id are still told apart.
        GachaInventoryTab* tab = Inventory()->TabOf(item.Type());
        for (auto* w : tab->ItemWidgets())
            if (w->Item() == &item) return w;
        return nullptr;
    }
    void OpenDetails(const GachaItem& item) {
        auto* card = CardOf(item);
        ASSERT_NE(card, nullptr);
        game->TapOn(card->button, 0.6);
        ASSERT_NE(Detail(), nullptr);
        ASSERT_EQ(Detail()->Item(), &item);
    }
    void OpenMerge(const GachaItem& item) {
        OpenDetails(item);
        game->TapOn(Detail()->upgradeButton, 0.8);
        ASSERT_EQ(Detail(), nullptr) << "the detail popup makes way";
        ASSERT_NE(Merge(), nullptr);
    }
    // Keeps the order of the tab's widgets, so a test can check sorting as well as content.
    std::vector<const GachaItem*> Shown(eGachaItemType type) {
        std::vector<const GachaItem*> items;
        for (auto* w : Inventory()->TabOf(type)->ItemWidgets()) items.push_back(w->Item());
        return items;
    }
    // Cells whose object is already destroyed are skipped, so the result can be smaller than
    // Cells().size().
    int LiveCells(eGachaItemType type) {
        int n = 0;
        for (auto* c : Inventory()->TabOf(type)->Cells()) n += !c->Object().IsDestroyed();
        return n;
    }
};

}  // namespace campfire::gacha_testing

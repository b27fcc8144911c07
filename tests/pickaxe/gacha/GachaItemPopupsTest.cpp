#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/ui/GachaItemBenefitSlot.h"
#include "tests/pickaxe/gacha/GachaWindowsGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {
namespace {

using T = eGachaItemType;
using gacha_testing::GachaWindowsGame;

// A common cap (top level 10, 76 points from level 1) with ingredients of its kind: an epic
// helmet gives 12 points to it, a common cap 2.
struct GachaPopups : GachaWindowsGame {
    std::vector<GachaItem*> Ingredients(const std::string& id, int count) {
        std::vector<GachaItem*> items;
        for (int i = 0; i < count; ++i) items.push_back(&Give(id));
        return items;
    }
    void TapIngredient(int index) {
        ASSERT_LT(static_cast<std::size_t>(index), Merge()->Ingredients().size());
        game->TapOn(Merge()->Ingredients()[static_cast<std::size_t>(index)]->button, 0.4);
    }
    std::string ButtonText() { return Merge()->upgradeButtonText->text; }
    std::string LevelText() { return Merge()->levelText->text; }
};

// Picks climb to the top level: the button reads "UPGRADE MAX", a further pick is refused and
// auto-select locks; taking one back brings the level and "UPGRADE" back. After the merge the
// popup stays on the maxed item, and the inventory shows its new level in its place.
TEST_F(GachaPopups, UpgradeMaxStopsTheSelectionDeselectingRestoresAndTheMergeMaxes) {
    GachaItem& cap = Give("cap_1");
    Ingredients("helmet_epic_1", 8);
    OpenInventory();
    OpenMerge(cap);
    EXPECT_EQ(ButtonText(), "UPGRADE");
    EXPECT_FALSE(Merge()->IsUpgradeLookActive());
    EXPECT_FALSE(Merge()->IsAutoSelectLocked());
    EXPECT_EQ(LevelText(), "LVL 1");
    for (int i = 0; i < 6; ++i) TapIngredient(i);
    EXPECT_EQ(LevelText(), "LVL 9 (+8)");
    EXPECT_EQ(ButtonText(), "UPGRADE");
    EXPECT_TRUE(Merge()->IsUpgradeLookActive());
    TapIngredient(6);
    EXPECT_EQ(LevelText(), "LVL 10 (+9)");
    EXPECT_EQ(ButtonText(), "UPGRADE MAX");
    EXPECT_TRUE(Merge()->IsAutoSelectLocked());
    EXPECT_FLOAT_EQ(Merge()->progressBar->Progress(), 0.f) << "an empty bar at the top level";
    TapIngredient(7);
    EXPECT_FALSE(Merge()->Ingredients()[7]->IsSelected()) << "no pick past the top level";
    EXPECT_EQ(Merge()->Selected().size(), 7u);

    TapIngredient(6);
    EXPECT_EQ(LevelText(), "LVL 9 (+8)");
    EXPECT_EQ(ButtonText(), "UPGRADE");
    EXPECT_EQ(Merge()->PreviewPoints(), 8.f) << "the overflow was kept, so the step back lands where it came from";
    EXPECT_FALSE(Merge()->IsAutoSelectLocked());
    game->Advance(0.4);
    EXPECT_FLOAT_EQ(Merge()->progressBar->Progress(), 8.f / 12.f);

    TapIngredient(7);
    game->TapOn(Merge()->upgradeButton, 0.4);
    ASSERT_NE(Merge(), nullptr) << "the popup stays open on the new state";
    EXPECT_EQ(cap.Level(), 10);
    EXPECT_EQ(ButtonText(), "MAXED");
    EXPECT_FALSE(Merge()->IsUpgradeLookActive());
    EXPECT_TRUE(Merge()->IsAutoSelectLocked());
    EXPECT_EQ(LevelText(), "LVL 10");
    EXPECT_EQ(Merge()->Ingredients().size(), 1u);
    EXPECT_EQ(Items().Items().size(), 2u);
    EXPECT_EQ(cap.CurrentLevelPoints(), 8.f) << "the kept overflow";
    EXPECT_EQ(Shown(T::Head).size(), 2u);
    EXPECT_EQ(CardOf(cap)->levelText->text, "LVL 10");
}

// Auto-select picks the best ingredients first and stops at the top level; short of it, it takes them all.
TEST_F(GachaPopups, AutoSelectStopsAtTheTopLevelAndTakesAllWhenShort) {
    struct Case {
        const char* ingredient;
        int count;
        std::size_t selected;
        const char* level;
    };
    for (const Case& c : {Case{"cap_2", 3, 3, "LVL 2 (+1)"}, Case{"helmet_epic_1", 8, 7, "LVL 10 (+9)"}}) {
        SCOPED_TRACE(c.ingredient);
        GachaItem& cap = Give("cap_1", 1);
        Ingredients(c.ingredient, c.count);
        OpenInventory();
        OpenMerge(cap);
        game->TapOn(Merge()->autoSelectButton, 0.4);
        EXPECT_EQ(Merge()->Selected().size(), c.selected);
        EXPECT_EQ(LevelText(), c.level);
        EXPECT_TRUE(Merge()->IsAutoSelectLocked());
        game->TapOn(Merge()->closeButton, 0.6);
        EXPECT_EQ(cap.Level(), 1) << "closing without the upgrade stores nothing";
        game->TapOn(EquipmentTab(), 0.8);
        for (GachaItem* item : Items().GetInventoryItemsBySlotType(T::Head)) Items().RemoveItems({item});
    }
}

// Merging two of seven items away leaves five cards in ten cells, and the levelled item moves to
// its sorted place; ingredients that only add points keep the level text plain and are consumed
// all the same.
TEST_F(GachaPopups, MergingTwoOfSevenLeavesFiveCardsInTenCellsInOrder) {
    GachaItem& cap = Give("cap_2");
    Ingredients("cap_1", 6);
    OpenInventory();
    ASSERT_EQ(LiveCells(T::Head), 15);
    ASSERT_EQ(Shown(T::Head).back(), &cap) << "cap_1 before cap_2 at the same level";
    OpenMerge(cap);
    TapIngredient(0);
    EXPECT_EQ(LevelText(), "LVL 1");
    TapIngredient(1);
    EXPECT_EQ(LevelText(), "LVL 2 (+1)");
    game->TapOn(Merge()->upgradeButton, 0.4);
    EXPECT_EQ(cap.Level(), 2);
    EXPECT_EQ(Shown(T::Head).size(), 5u);
    EXPECT_EQ(LiveCells(T::Head), 10);
    EXPECT_EQ(Shown(T::Head).front(), &cap) << "the higher level first";
    EXPECT_EQ(Inventory()->TabOf(T::Head)->Cells().front()->ItemUI()->Item(), &cap);
    game->TapOn(Merge()->closeButton, 0.6);

    GachaItem& other = *const_cast<GachaItem*>(Shown(T::Head)[1]);
    OpenMerge(other);
    TapIngredient(2);
    EXPECT_EQ(LevelText(), "LVL 1");
    game->TapOn(Merge()->upgradeButton, 0.4);
    EXPECT_EQ(LevelText(), "LVL 1");
    EXPECT_EQ(other.Level(), 1);
    EXPECT_EQ(other.CurrentLevelPoints(), 2.f);
    EXPECT_EQ(Shown(T::Head).size(), 4u);
}

// The grid's cards are kept between openings: after a merge and two new wins, the next opening
// shows exactly the items owned, in order, each card in the cell of its place with its item's
// icon, level and dot, no card left over, and a tap on a card opens its current item.
TEST_F(GachaPopups, AReopeningAfterAMergeShowsExactlyTheCurrentItems) {
    GachaItem& cap = Give("cap_2");
    Ingredients("cap_1", 6);
    OpenInventory();
    OpenMerge(cap);
    TapIngredient(0);
    TapIngredient(1);
    game->TapOn(Merge()->upgradeButton, 0.4);
    game->TapOn(Merge()->closeButton, 0.6);
    std::vector<const GachaItem*> expected = Shown(T::Head);
    ASSERT_EQ(expected.size(), 5u);
    game->TapOn(EquipmentTab(), 0.8);
    ASSERT_EQ(Inventory(), nullptr);

    GachaItem& high = Give("cap_1", 3);
    GachaItem& epic = Give("helmet_epic_1");
    expected.insert(expected.begin(), {&epic, &high});
    OpenInventory();
    GachaInventoryTab* tab = Inventory()->TabOf(T::Head);
    EXPECT_EQ(Shown(T::Head), expected);
    EXPECT_EQ(LiveCells(T::Head), 15);
    const auto& cells = tab->Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(cells[i]->Object().IsDestroyed());
        EXPECT_EQ(cells[i]->Object().SiblingIndex(), static_cast<int>(i));
        if (i >= expected.size()) {
            EXPECT_FALSE(cells[i]->IsBusy());
            EXPECT_TRUE(cells[i]->slotContainer->ActiveSelf());
            continue;
        }
        GachaInventoryItemUI* card = tab->ItemWidgets()[i];
        EXPECT_EQ(cells[i]->ItemUI(), card);
        EXPECT_EQ(card->Slot(), cells[i]);
        EXPECT_FALSE(cells[i]->slotContainer->ActiveSelf());
        EXPECT_EQ(card->iconImage->sprite, expected[i]->Icon());
        EXPECT_EQ(card->levelText->text, "LVL " + std::to_string(expected[i]->Level()));
        EXPECT_EQ(card->notificationDot->ActiveSelf(), expected[i]->IsNewItem());
    }
    int cards = 0;
    for (auto* cell : cells)
        for (auto* child : cell->Object().Children()) cards += !child->IsDestroyed() && child->GetComponent<GachaInventoryItemUI>();
    EXPECT_EQ(cards, static_cast<int>(expected.size())) << "no card of the last opening left over";
    OpenDetails(epic);
}

// The stats popup and the inventory total sum the worn items' base benefits: +0% with nothing
// worn, +12% with bases 5 and 7.
TEST_F(GachaPopups, TheStatsPopupSumsTheWornBases) {
    GachaItem& cap = Give("cap_1", 4);
    GachaItem& shirt = Give("shirt_1", 6);
    ASSERT_EQ(cap.GetBaseBenefitValue(0), 5.f);
    ASSERT_EQ(shirt.GetBaseBenefitValue(0), 7.f);
    OpenInventory();
    game->TapOn(Inventory()->statsButton, 0.6);
    ASSERT_NE(Open<GachaItemsStatsPopup>(), nullptr);
    EXPECT_EQ(Open<GachaItemsStatsPopup>()->baseBenefitValueText->text, "+0%");
    EXPECT_TRUE(Open<GachaItemsStatsPopup>()->Lines().empty());
    game->TapOn(Open<GachaItemsStatsPopup>()->closeButton, 0.6);

    Items().EquipItem(cap);
    Items().EquipItem(shirt);
    EXPECT_EQ(Inventory()->totalProfitText->text, "+12%");
    game->TapOn(Inventory()->statsButton, 0.6);
    ASSERT_NE(Open<GachaItemsStatsPopup>(), nullptr);
    EXPECT_EQ(Open<GachaItemsStatsPopup>()->baseBenefitValueText->text, "+12%");
}

// The details of a level-1 item with no other unworn item of its kind keep the upgrade shut;
// the texts read level, now and at the top, names upper case.
TEST_F(GachaPopups, DetailsShowLevelsAndValuesAndShutTheUpgradeWithoutIngredients) {
    GachaItem& cap = Give("cap_1");
    OpenInventory();
    OpenDetails(cap);
    EXPECT_EQ(Detail()->levelText->text, "LEVEL 1/10");
    EXPECT_EQ(Detail()->currentProfitValue->text, "+2%");
    EXPECT_EQ(Detail()->nextProfitValue->text, "+11%");
    EXPECT_EQ(Detail()->itemNameText->text, "STRAW CAP");
    EXPECT_EQ(Detail()->itemRarityText->text, "COMMON");
    EXPECT_TRUE(Detail()->IsUpgradeButtonLocked());
    EXPECT_FALSE(Detail()->upgradeButton->IsInteractable());
    game->TapOn(Detail()->upgradeButton, 0.6);
    EXPECT_EQ(Merge(), nullptr);
    EXPECT_NE(Detail(), nullptr);
}

}  // namespace
}  // namespace campfire

/*
 * Plays the pickaxe main panel, the loot popup and its downgrade warning in a booted game, mostly
 * by real taps, and checks the outcome in the windows, the storage and the model. The Expedition
 * struct boots the game, switches to the pickaxe mode and listens to the equip and sell signals,
 * so a test can tell what a choice in the popup led to. Piece and HatAt make the gear: one from
 * given stats, the other from a wanted power level. Tests that run several cases in one game reset
 * the worn gear, the recorded signals and the mode themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "pickaxe/popups/PickaxeStatsPopup.h"
#include "pickaxe/popups/PickaxeUpgradePopup.h"
#include "shop/popups/PickaxePackOfferPopup.h"
#include "base/enums/EnumExtensions.h"
#include "base/format/TextFormatterExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/commands/PickaxeSellItemSignal.h"
#include "pickaxe/commands/PickaxeStartUpgradeSignal.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "pickaxe/popups/PickaxeItemInfoPopup.h"
#include "pickaxe/popups/PickaxeLootDowngradePopup.h"
#include "pickaxe/popups/PickaxeLootDowngradePopupRequest.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "pickaxe/popups/PickaxeLootPopupRequest.h"
#include "pickaxe/ui/PickaxeInventoryItem.h"
#include "pickaxe/ui/PickaxeItemInfoPanel.h"
#include "pickaxe/ui/PickaxeMainWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// Makes a level 1 Common piece with two stats, health first and damage second. The damage entry is
// there even when it is 0. Tests rely on this order: one removes the last entry to leave health
// alone, and another appends a third stat.
PickaxePlayerEquip Piece(ePickaxeItems item, ePickaxeItemType slot, float health, float damage = 0.f) {
    PickaxePlayerEquip p;
    p.Item = item;
    p.SlotType = slot;
    p.ItemRarity = static_cast<int>(ePickaxeRarity::Common);
    p.Level = 1;
    p.ItemStats = {{static_cast<int>(eUnitStats::Health), health}, {static_cast<int>(eUnitStats::Damage), damage}};
    return p;
}

// The game on the expedition, its main panel found.
struct Expedition {
    std::unique_ptr<TestGame> game;
    PickaxeModel* pickaxe = nullptr;
    StorageModel* storage = nullptr;
    // Stays null when the panel is not found; the tests that use it assert it first.
    PickaxeMainWindow* main = nullptr;
    // Filled by the listeners below with copies of what the signals carried, in order of arrival.
    // Tests that go through several cases clear both lists before each.
    std::vector<PickaxeEquipData> equipped;
    std::vector<PickaxePlayerEquip> sold;
    // The listeners capture `this`, so an Expedition has to stay where it was built. Being
    // declared last, the subscriptions are destroyed first, before the lists they write to and
    // before the game.
    engine::Subscription equipHeard, sellHeard;

    explicit Expedition(TestGame::Options options = {}) : game(TestGame::BootOnTheIsland(std::move(options))) {
        pickaxe = &game->Model<PickaxeModel>();
        storage = &game->Model<StorageModel>();
        game->Model<IPickaxeMode>().SwitchToPickaxeMode();
        // Waits for the load but for no more than 600 frames, so a load that never finishes fails
        // the test's later checks instead of hanging it.
        for (int i = 0; i < 600 && !pickaxe->IsPickaxeLoaded(); ++i) game->Frame();
        game->Frame();
        main = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeMainWindow>(false);
        equipHeard = game->Model<PickaxeEquipItemSignal>().AddListener([this](const PickaxeEquipData& d) { equipped.push_back(d); });
        sellHeard = game->Model<PickaxeSellItemSignal>().AddListener(
            [this](const PickaxePlayerEquip& p, const glm::vec3&) { sold.push_back(p); });
    }

    WindowsService& Windows() { return game->Model<WindowsService>(); }
    template <class T>
    T* Open(const char* name) {
        // The type decides whether the window counts as open, and the name then finds its
        // instance. The result is null when it is closed or when the instance found is of another
        // class.
        return Windows().IsWindowOpened<T>() ? dynamic_cast<T*>(Windows().FindInstance(name)) : nullptr;
    }
    PickaxeLootPopup* Loot() { return Open<PickaxeLootPopup>("PickaxeLootPopup"); }
    PickaxeLootDowngradePopup* Warning() { return Open<PickaxeLootDowngradePopup>("PickaxeLootDowngradePopup"); }
    // Sets the exact number: whatever is held is taken first, so SetPicks(2) leaves 2 and not 2
    // more, and SetPicks(0) leaves none.
    void SetPicks(double n) {
        storage->Take(eStorageItem::Pickaxe, storage->Count(eStorageItem::Pickaxe));
        if (n > 0) storage->Add(eStorageItem::Pickaxe, n);
    }
    // Equips through the model directly. The loot tests count one entry in `equipped` after a
    // choice in the popup, although the worn hat was put on this way just before. The frame lets
    // the windows follow the change.
    void Wear(const PickaxePlayerEquip& piece) {
        pickaxe->EquipItem(piece);
        game->Frame();
    }
    // The power the hero would have with this piece in its slot, worked out without putting it on.
    float PowerWith(const PickaxePlayerEquip& piece) const {
        return pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats(piece));
    }
    float Power() const { return pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats()); }
    // A hat that, in place of the worn one, gives the hero the power asked for. The power grows
    // with health: bisect for it.
    PickaxePlayerEquip HatAt(float power) const {
        auto hat = [](float health) { return Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, health, 0.f); };
        // The search keeps the wanted power between the two ends. If half a million health already
        // reaches it, that becomes the upper end, otherwise the lower. Eighty halvings are more
        // than a float can tell apart, so the ends finish side by side.
        float lo = 0.f, hi = 1.0e6f;
        for (int i = 0; i < 80; ++i) {
            const float mid = (lo + hi) / 2.f;
            (PowerWith(hat(mid)) < power ? lo : hi) = mid;
        }
        // The upper end is the one that reaches the power asked for, while the lower end falls
        // short of it.
        const PickaxePlayerEquip p = hat(hi);
        // Fails for a power outside the range, for example one below what the hero has with a hat
        // of no health. The tolerance is small beside the 0.3 by which the callers set two hats
        // apart.
        EXPECT_NEAR(PowerWith(p), power, 0.05f) << "no hat gives that power";
        return p;
    }
};

// ---- the main panel --------------------------------------------------------------------------

// The loot button spends a pick on a run from idle; without a pick it asks for the pick pack;
// during a run it takes no tap, and a click that still arrives does nothing.
TEST(PickaxeMainWindow, TheLootButtonStartsARunOnlyFromIdleWithAPick) {
    testsupport::AllowLog("no window takes the request .*PickaxeLootPopupRequest");
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    ASSERT_NE(e.main->_lootButton, nullptr);

    e.SetPicks(0);
    e.game->TapOnMarker("PickaxeLootButton", 0.6);
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle) << "no pick: no run";
    auto* pack = e.Open<PickaxePackOfferPopup>("PickaxePackOfferPopup");
    ASSERT_NE(pack, nullptr) << "no pick: the pick pack offer";
    pack->Close();
    // The offer needs time to close. It has to be gone before the loot button is tapped again,
    // hence the check that follows.
    e.game->Advance(0.6);
    ASSERT_EQ(e.Open<PickaxePackOfferPopup>("PickaxePackOfferPopup"), nullptr);

    e.SetPicks(2);
    EXPECT_EQ(e.main->_picksCounter->text, "2");
    EXPECT_TRUE(e.main->_lootButton->IsInteractable());
    // Only 0.2 s pass, so the 4 s run is still going for the checks below.
    e.game->TapOn(e.main->_lootButton, 0.2);
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::LootCollect);
    EXPECT_EQ(e.storage->Count(eStorageItem::Pickaxe), 1.0);
    EXPECT_EQ(e.main->_picksCounter->text, "1");
    EXPECT_FALSE(e.main->_lootButton->IsInteractable()) << "dead during the run";

    e.game->TapOn(e.main->_lootButton, 0.2);
    // The tap above meets a dead button. Calling the handler directly skips the button and shows
    // that the handler itself refuses outside idle, both here and in the fight below.
    e.main->OnLootClick();
    EXPECT_EQ(e.storage->Count(eStorageItem::Pickaxe), 1.0) << "a click during the run spends nothing";
    e.pickaxe->SwitchToBossFightMode();
    EXPECT_FALSE(e.main->_lootButton->IsInteractable()) << "dead during a fight";
    e.main->OnLootClick();
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::BossFight);
    EXPECT_EQ(e.storage->Count(eStorageItem::Pickaxe), 1.0);
    // The auto button is shown but never takes a tap.
    EXPECT_FALSE(e.main->_autoButton->IsInteractable());
}

// The buttons open their popups by request: the pickaxe the upgrade, the power the hero's stats.
TEST(PickaxeMainWindow, ThePickaxeAndPowerButtonsAskForTheirPopups) {
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    e.game->TapOn(e.main->_pickaxeButton, 0.6);
    auto* upgrade = e.Open<PickaxeUpgradePopup>("PickaxeUpgradePopup");
    ASSERT_NE(upgrade, nullptr) << "the pickaxe button opens the upgrade";
    // Closed and given time to go, so that the next tap reaches the panel's power button.
    upgrade->Close();
    e.game->Advance(0.6);
    e.game->TapOn(e.main->_powerInfoButton, 0.6);
    auto* stats = e.Open<PickaxeStatsPopup>("PickaxeStatsPopup");
    ASSERT_NE(stats, nullptr) << "the power button opens the hero's stats";
    EXPECT_EQ(stats->_header->text, "SURVIVOR STATS");
    // The panel shows the hero's own power, in the same short number format the test applies to
    // the model's value.
    EXPECT_EQ(e.main->_playerPower->text, TextFormatterExtensions::exToIdleFormat(e.Power(), 1, 1));
}

// The can-upgrade arrow: below the top level with gems for the price only; never at the top.
TEST(PickaxeMainWindow, TheUpgradeArrowNeedsGemsAndALevelLeft) {
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    const int top = e.pickaxe->GetMaxPickaxeLevel();
    ASSERT_GT(top, 1);
    struct Case {
        bool atTop;
        bool enoughGems;
        bool arrow;
    };
    for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.atTop) + "/" + std::to_string(c.enoughGems));
        // Written straight into the save, so no upgrade has to be run to reach the top level.
        e.pickaxe->SaveData->PickaxeLoot->PickaxeLevel = c.atTop ? top : 1;
        e.storage->Take(eStorageItem::Hard, e.storage->Count(eStorageItem::Hard));
        // The call takes no level, so it must come after the level has been set to get the price
        // that belongs to it.
        const double price = e.pickaxe->GetPickaxeUpgradeData().Price;
        // With a price of 500 the hero holds 1500 or 499, just one gem short. The lower bound
        // keeps a price below 1 from asking for a negative amount. The storage was emptied above,
        // so this is the whole stock.
        e.storage->Add(eStorageItem::Hard, c.enoughGems ? price + 1000.0 : std::max(0.0, price - 1.0));
        e.game->Frame();
        EXPECT_EQ(e.main->_canUpgradeArrow->ActiveSelf(), c.arrow);
        EXPECT_EQ(e.main->_currentLevel->text, "LVL " + std::to_string(c.atTop ? top : 1));
    }
}

// A running upgrade shows its timer and bar every 0.25 s; when it ends the level texts change at
// once and the progress goes at the next tick.
TEST(PickaxeMainWindow, AFinishedUpgradeHidesItsProgressAtTheNextTick) {
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    e.pickaxe->SaveData->PickaxeLoot->PickaxeLevel = 1;
    // Ten gems above the price, so the start signal cannot fail for lack of gems.
    e.storage->Add(eStorageItem::Hard, e.pickaxe->GetPickaxeUpgradeData().Price + 10.0);
    e.game->Signal<PickaxeStartUpgradeSignal>();
    e.game->Frame();
    ASSERT_TRUE(e.pickaxe->LootData().IsUpgradeActive());
    EXPECT_TRUE(e.main->_upgradeProgressHolder->ActiveSelf());
    EXPECT_TRUE(e.main->_nextLevelArrow->ActiveSelf());
    EXPECT_EQ(e.main->_nextLevel->text, "2");
    // No arrow while an upgrade is already running.
    EXPECT_FALSE(e.main->_canUpgradeArrow->ActiveSelf());
    EXPECT_EQ(e.main->_progressTimer->text, TextFormatterExtensions::exToHumanTimeFormat(e.pickaxe->LootData().UpgradeTimeLeft()));

    // With ticks 0.25 s apart, 0.3 s lies past the first and well before the second at 0.5 s. The
    // 0.05 s added below brings it to 0.35 s, still between them, so the upgrade ends while the
    // bar has not noticed. The last 0.25 s reach 0.6 s and so pass the second tick.
    e.game->Advance(0.3);  // between two ticks
    // Even a cut by all the time left does not end the upgrade on the spot; the short advance
    // after it does.
    e.pickaxe->ReduceUpgradeTime(e.pickaxe->LootData().UpgradeTimeLeft());  // 0.01 s left
    e.game->Advance(0.05);
    ASSERT_FALSE(e.pickaxe->LootData().IsUpgradeActive());
    EXPECT_EQ(e.main->_currentLevel->text, "LVL 2") << "with the upgrade event";
    EXPECT_TRUE(e.main->_upgradeProgressHolder->ActiveSelf()) << "until the next tick";
    e.game->Advance(0.25);
    EXPECT_FALSE(e.main->_upgradeProgressHolder->ActiveSelf());
    EXPECT_FALSE(e.main->_nextLevelArrow->ActiveSelf());
    EXPECT_FALSE(e.main->IsProgressRunning());
}

// Empty slots take no tap; a worn piece's slot opens the piece's popup with its name.
TEST(PickaxeMainWindow, OnlyASlotWithAPieceOpensItsPopup) {
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    ASSERT_EQ(e.main->_slots.size(), 8u);
    // One known piece in the hat slot; the other slots are expected to be empty.
    e.Wear(Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 30.f, 2.f));
    for (const auto& slot : e.main->_slots) {
        SCOPED_TRACE(EnumInfo<ePickaxeItemType>::NameOf(slot.Type));
        const bool worn = slot.Type == ePickaxeItemType::Hat;
        // A slot counts as worn when the model lists it with a real piece. One that is not listed,
        // or is listed as Undefined, counts as empty.
        bool wornInModel = false;
        for (const auto& equip : e.pickaxe->BattleData().PlayerEquip())
            if (equip.SlotType == slot.Type) wornInModel = equip.Item != ePickaxeItems::Undefined;
        if (wornInModel != worn) continue;  // a piece the prepared hero wears already
        EXPECT_EQ(slot.Slot->IsClickable(), worn);
        EXPECT_EQ(slot.Slot->_emptyHolder->ActiveSelf(), !worn);
        e.game->TapOn(slot.Slot, 0.5);
        auto* popup = e.Open<PickaxeItemInfoPopup>("PickaxeItemInfoPopup");
        // The tap is sent to empty slots too, to see that nothing opens there.
        EXPECT_EQ(popup != nullptr, worn);
        if (!popup) continue;
        EXPECT_EQ(popup->Item().Item, ePickaxeItems::px_com_cap_3);
        EXPECT_EQ(popup->_header->text, std::string(EnumExtensions::exGetName(ePickaxeItems::px_com_cap_3)));
        // Closed before the loop goes on, or the popup would lie over the next slot.
        e.game->TapOn(popup->_closeButton, 0.5);
        EXPECT_FALSE(e.Windows().IsWindowOpened<PickaxeItemInfoPopup>());
    }
}

// ---- the loot popup --------------------------------------------------------------------------

TEST(PickaxeLootPopup, APlusOnlyBeforeAGainOfAWholePoint) {
    struct Case {
        float d;
        bool plus;
    };
    // 0.6 is a gain and still gets no plus, since it is less than a whole point, while 1.5 gets
    // one. A negative number brings its own minus from the format.
    for (const Case c : {Case{1.5f, true}, Case{12.f, true}, Case{0.6f, false}, Case{0.f, false}, Case{-0.6f, false}, Case{-3.f, false}}) {
        SCOPED_TRACE(c.d);
        const std::string shown = PickaxeLootPopup::PowerDifferenceText(c.d);
        EXPECT_EQ(shown, (c.plus ? "+" : "") + TextFormatterExtensions::exToIdleFormat(c.d, 1, 1));
    }
}

// The real run: a pick, the loot button, 4 s of mining, and the popup offers the piece made.
TEST(PickaxeLootPopup, ALootRunOpensItWithThePieceItMade) {
    Expedition e;
    ASSERT_NE(e.main, nullptr);
    e.SetPicks(1);
    // Half a second more than the 4 s of mining, so the popup has time to open.
    e.game->TapOnMarker("PickaxeLootButton", 4.5);
    PickaxeLootPopup* popup = e.Loot();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->NewItem().Item, ePickaxeItems::Undefined);
    // The old piece is taken from the slot of the new one, even when that slot is empty.
    EXPECT_EQ(popup->OldItem().SlotType, popup->NewItem().SlotType);
    EXPECT_TRUE(popup->HoldsLootedItem);
    e.game->TapOnMarker("PickaxeEquipButton", 0.5);
    // The first piece of a bare hero is stronger than nothing: no warning.
    EXPECT_EQ(e.Warning(), nullptr);
    ASSERT_EQ(e.equipped.size(), 1u);
    // What the signal carries has to be the very piece the popup offered, and it must be marked as
    // not coming from an offer.
    EXPECT_EQ(e.equipped[0].New.Item, popup->NewItem().Item);
    EXPECT_FALSE(e.equipped[0].FromOffer);
    EXPECT_EQ(e.Loot(), nullptr);
}

// Says how the worn hat compares with the loot, not the other way round: Weaker means the looted
// hat is the better one, and None that the slot is empty.
enum class Worn { None, Weaker, Stronger };
enum class Press { Equip, Drop };
// Decides which of the two signals is expected to arrive, exactly once, while the other must stay
// silent.
enum class End { Equipped, Sold };

// Every choice of the popup against the piece worn, by real taps; a warning is closed with its
// okay button before the next press, as the player does.
TEST(PickaxeLootPopup, EachChoiceWarnsOnceWhenItLooksLikeAMistake) {
    struct Case {
        const char* name;
        Worn worn;           // the worn hat against the looted one
        bool sameWhole;      // the two powers within one whole number
        // Tapped in this order, each on the popup that the previous one left open.
        std::vector<Press> presses;
        // The kinds of warning in the order they should appear. An empty list means the first
        // press already acts.
        std::vector<eDowngradeType> warnings;
        End end;
    };
    using P = Press;
    using W = eDowngradeType;
    // A warning comes once per popup. After it, either button acts, even the one not pressed
    // before, which the "then" cases show. Two powers within the same whole number never warn,
    // whichever is higher.
    const std::vector<Case> cases = {
        {"empty slot, drop twice", Worn::None, false, {P::Drop, P::Drop}, {W::YouDontHaveItem}, End::Sold},
        {"empty slot, drop then equip", Worn::None, false, {P::Drop, P::Equip}, {W::YouDontHaveItem}, End::Equipped},
        {"empty slot, equip", Worn::None, false, {P::Equip}, {}, End::Equipped},
        {"weaker loot, equip twice", Worn::Stronger, false, {P::Equip, P::Equip}, {W::YourItemBetter}, End::Equipped},
        {"weaker loot, equip then drop", Worn::Stronger, false, {P::Equip, P::Drop}, {W::YourItemBetter}, End::Sold},
        {"weaker loot, drop", Worn::Stronger, false, {P::Drop}, {}, End::Sold},
        {"stronger loot, drop twice", Worn::Weaker, false, {P::Drop, P::Drop}, {W::LootedItemBetter}, End::Sold},
        {"stronger loot, drop then equip", Worn::Weaker, false, {P::Drop, P::Equip}, {W::LootedItemBetter}, End::Equipped},
        {"a fraction better, equip", Worn::Weaker, true, {P::Equip}, {}, End::Equipped},
        {"a fraction worse, equip", Worn::Stronger, true, {P::Equip}, {}, End::Equipped},
        {"a fraction better, drop", Worn::Weaker, true, {P::Drop}, {}, End::Sold},
    };
    // One game serves all the cases, so each begins by clearing the signals and the worn gear and
    // ends by going back to idle.
    Expedition e;
    // Stands for the empty slot; its Undefined item is what the equip signal should then report as
    // the old piece.
    const PickaxePlayerEquip bare = Piece(ePickaxeItems::Undefined, ePickaxeItemType::Hat, 0.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e.equipped.clear();
        e.sold.clear();
        // The worn hat first, then the looted one measured against it.
        PickaxePlayerEquip worn = bare;
        if (c.worn != Worn::None) worn = Piece(ePickaxeItems::px_com_cap_2, ePickaxeItemType::Hat, 400.f, 20.f);
        e.pickaxe->SaveData->PickaxeBattle->PlayerInventory.clear();
        // Follows the clearing directly, so that the slots are checked against the emptied
        // inventory before anything is worn or offered.
        e.pickaxe->CheckPlayerSlots();
        if (c.worn != Worn::None) e.Wear(worn);
        // Read with the first hat on. If the power is 123.7, this is 123; the hat is then swapped
        // for one giving 123.5, and the loot is made to give 123.8 or 123.2. Both stay within 123,
        // at 0.3 from the worn one.
        const float whole = std::trunc(e.Power());
        if (c.sameWhole) {
            // Worn half way through a whole number, so that a loot can lie a fraction either side.
            worn = e.HatAt(whole + 0.5f);
            // HatAt returns the same item the loot uses. The worn one gets another, so the checks
            // on the signal can tell old from new.
            worn.Item = ePickaxeItems::px_com_cap_2;
            e.Wear(worn);
        }
        // Away from the same-number cases the gaps are wide: the better loot has ten times the
        // worn hat's 400 health and 20 damage, the worse one just 10 and 1.
        PickaxePlayerEquip loot;
        if (c.worn == Worn::None) loot = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 50.f, 2.f);
        else if (c.sameWhole) loot = e.HatAt(whole + (c.worn == Worn::Weaker ? 0.8f : 0.2f));
        else if (c.worn == Worn::Weaker) loot = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 4000.f, 200.f);
        else loot = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 10.f, 1.f);
        auto request = std::make_shared<PickaxeLootPopupRequest>();
        request->NewItem = loot;
        ASSERT_TRUE(e.game->OpenWindow(request));
        PickaxeLootPopup* popup = e.Loot();
        ASSERT_NE(popup, nullptr);
        // Taken before the first press, while the old hat is still worn.
        const float d = e.PowerWith(loot) - e.Power();
        // Must be tested first, because these cases are also marked Weaker or Stronger and would
        // fall into the branches below, which expect a coloured difference.
        if (c.sameWhole) {
            ASSERT_EQ(std::trunc(e.PowerWith(loot)), std::trunc(e.Power()));
            EXPECT_EQ(popup->_powerDifference->color, popup->_defaultColor) << "no whole point of difference";
            EXPECT_EQ(popup->_powerDifference->text.find('+'), std::string::npos);
        } else if (c.worn != Worn::Stronger) {
            EXPECT_EQ(popup->_powerDifference->color, popup->_upgradeColor);
            EXPECT_EQ(popup->_powerDifference->text, "+" + TextFormatterExtensions::exToIdleFormat(d, 1, 1));
        } else {
            EXPECT_EQ(popup->_powerDifference->color, popup->_downgradeColor);
        }
        // With nothing worn there is no old piece to show, so its side is hidden.
        EXPECT_EQ(popup->_oldItemHolder->ActiveSelf(), c.worn != Worn::None);

        std::vector<eDowngradeType> warned;
        for (const Press p : c.presses) {
            // A press that only warned must leave the loot popup open.
            ASSERT_TRUE(e.Loot()) << "the popup stays for the next press";
            e.game->TapOn(p == Press::Equip ? popup->_equipButton : popup->_dropButton, 0.5);
            // The kind is found by looking the shown words up in the table. Words that match no
            // entry add nothing, and the comparison of the lists then fails.
            if (PickaxeLootDowngradePopup* w = e.Warning()) {
                const auto& texts = PickaxeLootDowngradePopup::DESCRIPTIONS();
                for (const auto& [type, text] : texts)
                    if (w->_description->text == text) warned.push_back(type);
                // The okay button closes the warning alone; it neither equips nor sells.
                e.game->TapOn(w->_okayButton, 0.5);
                EXPECT_EQ(e.Warning(), nullptr);
            }
        }
        // Compares kind, number and order, so a second warning for the same loot would fail here
        // too.
        EXPECT_EQ(warned, c.warnings);
        EXPECT_EQ(e.Loot(), nullptr) << "closed after the choice";
        EXPECT_EQ(e.equipped.size(), c.end == End::Equipped ? 1u : 0u);
        EXPECT_EQ(e.sold.size(), c.end == End::Sold ? 1u : 0u);
        if (c.end == End::Equipped && !e.equipped.empty()) {
            // For an empty slot `worn` is still the bare piece, so the old item must be Undefined.
            EXPECT_EQ(e.equipped[0].Old.Item, worn.Item);
            EXPECT_EQ(e.equipped[0].New.Item, loot.Item);
        }
        // Lets the next case start from idle, whatever mode this one ended in.
        e.pickaxe->SwitchToIdleMode();
    }
}

// The warning's own shading fades to 0.8 in 0.125 s, and out and off when it closes; each kind
// says its words.
TEST(PickaxeLootPopup, TheWarningShadesInAndOutAndSaysItsWords) {
    Expedition e;
    {
        auto direct = std::make_shared<PickaxeLootDowngradePopupRequest>();
        direct->DowngradeType = eDowngradeType::LootedItemBetter;
        // The general shading is off and the popup's own is on, so the one measured below is the
        // popup's.
        direct->ShowWithShading = false;
        direct->HasOwnShading = true;
        // No time runs after the opening, so the fade can be caught on its way.
        ASSERT_TRUE(e.game->OpenWindow(direct, 0.0));
        PickaxeLootDowngradePopup* w = e.Warning();
        ASSERT_NE(w, nullptr);
        e.game->Advance(0.05);
        EXPECT_GT(w->_shading->color.a, 0.f);
        EXPECT_LT(w->_shading->color.a, 0.8f) << "on its way";
        // Together with the 0.05 s before, this makes 0.15 s, just past the 0.125 s of the fade.
        e.game->Advance(0.1);
        EXPECT_NEAR(w->_shading->color.a, 0.8f, 1e-3) << "there in 0.125 s";
        EXPECT_EQ(w->_description->text, "Your looted item seems to be better");
        e.game->Advance(0.3);
        e.game->TapOn(w->_okayButton, 0.6);
        EXPECT_EQ(e.Warning(), nullptr);
    }
    // An empty hat slot makes the drop below raise the warning about a missing item.
    e.pickaxe->SaveData->PickaxeBattle->PlayerInventory.clear();
    e.pickaxe->CheckPlayerSlots();
    e.game->Frame();
    auto request = std::make_shared<PickaxeLootPopupRequest>();
    request->NewItem = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 50.f, 2.f);
    ASSERT_TRUE(e.game->OpenWindow(request));
    ASSERT_NE(e.Loot(), nullptr);
    e.game->TapOn(e.Loot()->_dropButton, 0.5);
    PickaxeLootDowngradePopup* w = e.Warning();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->_description->text, "Seems like you dont have item of this type");
    ASSERT_NE(w->_shading, nullptr);
    EXPECT_TRUE(w->_shading->Object().ActiveSelf());
    EXPECT_NEAR(w->_shading->color.a, 0.8f, 1e-3);
    // This time the close button, where the first part used okay: both close only the warning.
    e.game->TapOn(w->_closeButton, 0.6);
    EXPECT_EQ(e.Warning(), nullptr);
    // The instance is still read after its closing, to see that the shading ended transparent and
    // switched off, ready for another opening.
    EXPECT_NEAR(w->_shading->color.a, 0.f, 1e-3);
    EXPECT_FALSE(w->_shading->Object().ActiveSelf());
    EXPECT_NE(e.Loot(), nullptr) << "the loot popup waits under it";

    // This kind is not opened in the test, so its words are read from the table.
    EXPECT_EQ(PickaxeLootDowngradePopup::DESCRIPTIONS().at(eDowngradeType::YourItemBetter), "Your existing item seems to be better");
}

// The panels: the looted piece's stat lines marked against the worn one, a stat the worn piece
// lacks compared with 0; lines beyond a piece's stats hidden.
TEST(PickaxeLootPopup, ThePanelsMarkEachStatAgainstTheWornPiece) {
    Expedition e;
    PickaxePlayerEquip worn = Piece(ePickaxeItems::px_com_cap_2, ePickaxeItemType::Hat, 100.f, 10.f);
    worn.ItemStats.pop_back();  // health only
    e.Wear(worn);
    // The three stats cover the three comparisons: less health than the worn piece, damage it
    // lacks, and a chance it lacks.
    PickaxePlayerEquip loot = Piece(ePickaxeItems::px_rare_cap_1, ePickaxeItemType::Hat, 80.f, 10.f);
    loot.ItemRarity = static_cast<int>(ePickaxeRarity::Rare);
    loot.ItemStats.push_back({static_cast<int>(eUnitStats::CritChance), 12.25f});
    auto request = std::make_shared<PickaxeLootPopupRequest>();
    request->NewItem = loot;
    ASSERT_TRUE(e.game->OpenWindow(request));
    PickaxeLootPopup* popup = e.Loot();
    ASSERT_NE(popup, nullptr);

    const auto& lines = popup->_newItemPanel->_stats;
    ASSERT_EQ(lines.size(), 3u);
    struct Mark {
        bool up, down;
    };
    // The marks are in the order of the loot's stats: health, damage, then the critical chance.
    const Mark expected[] = {{false, true}, {true, false}, {true, false}};  // 80 < 100; 10 > none; 12.25 > none
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lines[i]->Object().ActiveSelf());
        EXPECT_EQ(lines[i]->_upArrow->ActiveSelf(), expected[i].up);
        EXPECT_EQ(lines[i]->_downArrow->ActiveSelf(), expected[i].down);
    }
    // A float holds 12.25 exactly, so it lies right between 12.2 and 12.3. The lower one is
    // expected, which rounding halves upward would miss.
    EXPECT_EQ(lines[2]->_value->text, "12.2%");
    EXPECT_EQ(popup->_newItemPanel->_rarity->text, "Rare");

    // The worn piece has health alone, so its second and third lines have nothing to show.
    const auto& oldLines = popup->_oldItemPanel->_stats;
    EXPECT_TRUE(oldLines[0]->Object().ActiveSelf());
    EXPECT_FALSE(oldLines[1]->Object().ActiveSelf()) << "one stat: the rest hidden";
    EXPECT_FALSE(oldLines[2]->Object().ActiveSelf());
    EXPECT_FALSE(oldLines[0]->_upArrow->ActiveSelf()) << "the worn piece unmarked";
    EXPECT_FALSE(oldLines[0]->_downArrow->ActiveSelf());
}

// A focus return closes popups, but not the one that holds the looted piece.
TEST(PickaxeLootPopup, AFocusReturnKeepsItAndItsPiece) {
    Expedition e;
    auto request = std::make_shared<PickaxeLootPopupRequest>();
    request->NewItem = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 50.f, 2.f);
    ASSERT_TRUE(e.game->OpenWindow(request));
    // The game loses focus, 30 s pass on the wall clock, and the focus comes back, as when a
    // player leaves the app for a moment.
    e.game->Game().Runtime().SendFocus(false);
    e.game->MoveWallClock(30.0);
    e.game->Game().Runtime().SendFocus(true);
    e.game->Advance(0.5);
    PickaxeLootPopup* popup = e.Loot();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->NewItem().Item, ePickaxeItems::px_com_cap_3);
    // Equipping shows that the popup kept the piece itself and not just its picture.
    e.game->TapOn(popup->_equipButton, 0.5);
    EXPECT_EQ(e.equipped.size(), 1u) << "and it still works";
}

// A data folder of a player with every tutorial done but the gacha one.
std::filesystem::path GachaTutorialLeft(const std::filesystem::path& folder) {
    // Collects the finished tutorials as list entries. The comma goes before each entry but the
    // first, so leaving one out makes no gap in the list.
    std::string done;
    for (int t = 1; t <= 11; ++t)
        if (t != static_cast<int>(eTutorials::T8_Gacha))
            done += (done.empty() ? "" : ",") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
    const auto saves = folder / "QV" / "Saves";
    // The folders must exist first, since opening a file for writing does not create them.
    std::filesystem::create_directories(saves);
    // Binary mode keeps the encoded bytes as they are. The stream is a temporary, so the file is
    // written out and closed by the end of the statement, before a game reads it.
    std::ofstream(saves / "TutorialModelSave.jsf", std::ios::binary)
        << engine::platform::TextEncoding::EncodeUtf16LeWithBom(
               R"({"active":0,"fin":[)" + done + R"(],"cin_finish":true,"dial_dis":false,"speed_up":true,"fresh":false})");
    return folder;
}

// While a tutorial runs both buttons act at once, never warning.
TEST(PickaxeLootPopup, DuringATutorialNoWarnings) {
    // Declared before the game and so destroyed after it: the game's data folder lies inside.
    testsupport::ScratchFolder scratch;
    auto table = std::make_shared<testing::TutorialScriptTable>();
    auto gate = std::make_shared<testing::GateStep::Gate>();
    // Replaces the tutorial's script with a single step that waits on the gate, so the tutorial
    // stays running for as long as the test needs.
    table->Script(eTutorials::T8_Gacha, [gate] {
        std::vector<std::unique_ptr<ATutorialStep>> steps;
        steps.push_back(std::make_unique<testing::GateStep>(gate));
        return steps;
    });
    TestGame::Options options;
    options.dataDir = GachaTutorialLeft(scratch.Path() / "data");
    options.tutorialScripts = table;
    // The save written above decides which tutorials are finished, so the harness must not mark
    // them all as done.
    options.tutorialsDone = false;
    Expedition e(options);
    e.game->Model<TutorialModel>().StartTutorial(eTutorials::T8_Gacha);
    e.game->Frame();
    // Without a running tutorial the cases below would meet the usual warnings and prove nothing.
    ASSERT_TRUE(e.game->Model<TutorialModel>().IsAnyTutorialRunning());
    struct Case {
        bool wornStronger;
        Press press;
        End end;
    };
    // These are presses that do warn outside a tutorial: equipping a piece weaker than the worn
    // one, and dropping a piece while the slot is empty. In the second case nothing is worn at
    // all.
    for (const Case c : {Case{true, Press::Equip, End::Equipped}, Case{false, Press::Drop, End::Sold}}) {
        SCOPED_TRACE(static_cast<int>(c.press));
        e.equipped.clear();
        e.sold.clear();
        e.pickaxe->SaveData->PickaxeBattle->PlayerInventory.clear();
        e.pickaxe->CheckPlayerSlots();
        if (c.wornStronger) e.Wear(Piece(ePickaxeItems::px_com_cap_2, ePickaxeItemType::Hat, 400.f, 20.f));
        auto request = std::make_shared<PickaxeLootPopupRequest>();
        request->NewItem = Piece(ePickaxeItems::px_com_cap_3, ePickaxeItemType::Hat, 10.f, 1.f);
        ASSERT_TRUE(e.game->OpenWindow(request));
        ASSERT_NE(e.Loot(), nullptr);
        e.game->TapOn(c.press == Press::Equip ? e.Loot()->_equipButton : e.Loot()->_dropButton, 0.5);
        EXPECT_EQ(e.Warning(), nullptr);
        EXPECT_EQ(e.Loot(), nullptr);
        EXPECT_EQ(e.equipped.size(), c.end == End::Equipped ? 1u : 0u);
        EXPECT_EQ(e.sold.size(), c.end == End::Sold ? 1u : 0u);
        e.pickaxe->SwitchToIdleMode();
    }
    // Kept shut through both cases, since an opened gate would let the step, and with it the
    // tutorial, end.
    gate->Open();
}

// A piece the icon table does not know (a broken save's number) shows its frame alone, logged.
TEST(PickaxeLootPopup, APieceWithoutAnIconShowsBlank) {
    // Set before the game boots, so the line is expected from the first frame on.
    testsupport::ExpectLog("no icon for the piece 999");
    Expedition e;
    auto request = std::make_shared<PickaxeLootPopupRequest>();
    // The number goes into the request unchecked, the way a damaged save would bring it in.
    request->NewItem = Piece(static_cast<ePickaxeItems>(999), ePickaxeItemType::Hat, 50.f, 2.f);
    ASSERT_TRUE(e.game->OpenWindow(request));
    PickaxeLootPopup* popup = e.Loot();
    ASSERT_NE(popup, nullptr);
    // Only the icon is switched off; the popup opened all the same and its buttons can be tapped.
    EXPECT_FALSE(popup->_newItemPanel->_itemView->_icon->Object().ActiveSelf());
    e.game->TapOn(popup->_dropButton, 0.5);
}

}  // namespace
}  // namespace campfire

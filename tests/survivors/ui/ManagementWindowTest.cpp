/*
 * Drives the management window as a player would and checks it against the survivor and resource
 * models. A test writes content and saves into the setup, boots, opens the window, and then taps
 * rows, cards and buttons, advancing time so that animations can finish. Most checks compare three
 * views of one assignment: the model's worker list, the slots of a row, and the panel's idle and
 * busy cards. The setup has to be complete before Boot, and an assignment is written both in the
 * survivor's record and in the resource's worker list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "config/eCraftUpgradeType.h"
#include "crafting/ui/CraftUpgradesWindow.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "survivors/ui/ManagementWindow.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/ResourceLockedInfoItem.h"
#include "survivors/ui/ResourceSurvivorSlot.h"
#include "survivors/ui/ResourcesTab.h"
#include "survivors/ui/SurvivorAssignCard.h"
#include "survivors/ui/SurvivorAssignCardSlot.h"
#include "survivors/ui/SurvivorResourceCard.h"
#include "survivors/ui/SurvivorsAssignPanel.h"
#include "tests/support/LogWatch.h"
#include "tests/survivors/ui/SurvivorWindowsGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "tests/harness/TutorialScriptTable.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/windows/WindowsService.h"

namespace campfire {
namespace {

using namespace survivors_testing;

struct ManagementWindowGame : ::testing::Test, SurvivorWindowsGame {
    // Undefined stands for no focused resource. The helper returns a reference, so it uses EXPECT,
    // because gtest's ASSERT macros work only in functions returning void.
    ManagementWindow& Open(eResourceItem focus = eResourceItem::Undefined) {
        auto request = std::make_shared<ManagementWindowRequest>();
        request->FocusResource = focus;
        EXPECT_TRUE(game->OpenWindow(request, 0.6));
        return Find<ManagementWindow>();
    }
    // Finds rows of unlocked resources only, since locked ones are a different component and are
    // not in InfoItems.
    ResourceInfoItem& Row(ManagementWindow& w, eResourceItem r) {
        for (auto* row : w.resourcesTab->InfoItems())
            if (row->Resource()->ResourceType() == r) return *row;
        // There is no row to return a reference to, so the helper throws, and gtest reports the
        // exception as a failure of the test.
        throw std::runtime_error("no row");
    }
    void Tap(const engine::Component* control) { TapOn(control, 0.2); }
    // A slow finger up the sections' scroll view, well past its end.
    void ScrollToTheEnd(SurvivorsAssignPanel& p) {
        // Layout runs first so that the rectangle located below matches what is on screen now.
        game->Layout();
        engine::UiNode view;
        // The scroll view is two levels above the idle section's content. Changing that nesting in
        // the window's template would make this drag start from the wrong rectangle.
        ASSERT_TRUE(engine::UiWalker::Locate(*p.inactiveContent->Parent()->Parent(), game->Game().Runtime().UiEvents().Screen(), view));
        const auto r = view.toScreen.Bounds(view.rect);
        // Screen y grows downward here, so going from 90% to 10% of the height is an upward drag.
        // In a view 500 high the finger travels 400.
        const glm::vec2 from{r.x + r.w * 0.5f, r.y + r.h * 0.9f};
        game->Drag(from, {from.x, r.y + r.h * 0.1f}, 40, 1.0);
    }
    // Returns the window's one panel, the same object on every call. A test that selects a second
    // time sees its earlier panel reference refreshed too.
    SurvivorsAssignPanel& Select(ManagementWindow& w, eResourceItem r) {
        TapOn(Row(w, r).button, 0.3);
        return *w.assignPanel;
    }
    // Who each head-row (or list-row) slot shows: -1 for an empty slot.
    static std::vector<int> Slots(const ResourceInfoItem& row) {
        std::vector<int> ids;
        // IsBusy is asked first, so an empty slot becomes -1 without its survivor being read.
        // Keeping the empty places lets a test see gaps and order: {0, 3, -1, -1} means the
        // workers have closed up.
        for (auto* slot : row.survivorSlots) ids.push_back(slot->IsBusy() ? slot->GetSurvivor()->Id() : -1);
        return ids;
    }
    static std::vector<int> Ids(const std::vector<SurvivorAssignCard*>& cards) {
        std::vector<int> ids;
        for (auto* c : cards) ids.push_back(c->GetSurvivor()->Id());
        return ids;
    }
    // Settled: card i sits in slot i, and each section has as many slots as cards.
    static void ExpectSettled(const std::vector<SurvivorAssignCard*>& cards, const std::vector<SurvivorAssignCardSlot*>& slots) {
        // Stops here on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(cards.size(), slots.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->Slot(), slots[i]) << "card " << i;
            // The card's own record of its slot and its parent in the scene are separate things. A
            // card still on its way could satisfy one and not the other, so both are checked.
            EXPECT_EQ(&cards[i]->Object().Parent()->GetTransform(), &slots[i]->GetTransform()) << "card " << i;
        }
    }
    // Searches the idle cards, then the busy ones. Workers of the selected resource sit in the
    // head row instead, so asking for one of them gives null. The tests look a card up again for
    // each use instead of keeping the pointer, as the panel may rebuild its cards.
    SurvivorAssignCard* Card(SurvivorsAssignPanel& p, int id) {
        for (auto* list : {&p.UnassignedCards(), &p.AssignedCards()})
            for (auto* c : *list)
                if (c->GetSurvivor()->Id() == id) return c;
        return nullptr;
    }
    std::vector<SurvivorCardState> States(const ResourceInfoItem& row) {
        std::vector<SurvivorCardState> out;
        // Empty slots are skipped, unlike in Slots, so the result can be shorter than the row.
        // Slots {0, 1, -1, -1} give two states.
        for (auto* slot : row.survivorSlots)
            if (slot->IsBusy()) out.push_back(slot->survivorCard->State());
        return out;
    }
};

// Two at the wood, idle survivors of levels 3, 5 and 3, one still tied up; stone locked.
TEST_F(ManagementWindowGame, TheCollectionCountsWorkersAndAnAssignmentByTapTakesTheNextSlot) {
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({3, 3, 4, 2, 5, 1});
    // The last argument ties a survivor to a resource: 1 is the wood here, and FullWood uses 2 for
    // the stone. Survivors 0 and 1 carry it, which matches the worker list {0, 1} saved for the
    // wood below.
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 2, 1, 1), SurvivorRecord(1, true, 2, 1, 1),
                                                      SurvivorRecord(2, true, 3, 1), SurvivorRecord(3, true, 5, 1),
                                                      SurvivorRecord(4, true, 3, 1), SurvivorRecord(5, false)});
    setup.saves["ResourcesModelSave"] = ResourcesSave({{0, 1}});
    setup.tutorialsLeft = {3};  // the locked rows' info buttons wait for the craft-upgrades tutorial
    Boot();
    auto& window = Open();
    EXPECT_EQ(Text(window.titleText), "COLLECTION");
    auto& tab = *window.resourcesTab;
    ASSERT_EQ(tab.InfoItems().size(), 1u) << "only the wood is unlocked";
    EXPECT_EQ(tab.contentRoot->ChildCount(), 5u) << "a row per raw resource, locked ones included";
    // Six survivors are listed but survivor 5 is still tied up, so the total is five.
    EXPECT_EQ(Text(tab.assignedSurvivorsText), "2/5");
    EXPECT_TRUE(tab.survivorsNotification->ActiveSelf());

    auto& wood = Row(window, eResourceItem::Wood);
    EXPECT_EQ(Text(wood.resourceName), "WOOD");
    EXPECT_EQ(Text(wood.resourceRateText), "6/s");
    EXPECT_EQ(Slots(wood), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(wood.survivorSlots[0]->survivorCard->State(), SurvivorCardState::Empty) << "the list's cards only show";
    // With its frame out of the pointer's way, a card in the list does not catch a touch meant for
    // the row beneath it.
    EXPECT_FALSE(wood.survivorSlots[0]->survivorCard->cardFrame->raycastTarget);
    EXPECT_TRUE(wood.survivorSlots[2]->availableItem->ActiveSelf());

    std::vector<ResourceLockedInfoItem*> locked;
    tab.contentRoot->GetComponentsInChildren(locked);
    ASSERT_EQ(locked.size(), 4u);
    EXPECT_EQ(Text(locked[0]->resourceName), "STONE");
    EXPECT_EQ(Text(locked[0]->craftText), "CRAFT STONE");
    EXPECT_FALSE(locked[0]->infoButton->Object().ActiveSelf()) << "craft upgrades are not open yet";

    auto& panel = Select(window, eResourceItem::Wood);
    EXPECT_EQ(Text(window.titleText), "SURVIVORS SELECTION");
    EXPECT_FALSE(window.mainContent->ActiveSelf());
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_EQ(Slots(*panel.resourceInfo), (std::vector<int>{0, 1, -1, -1}));
    // The same two workers that were display-only in the list can be taken off in the panel's head
    // row.
    EXPECT_EQ(States(*panel.resourceInfo), (std::vector<SurvivorCardState>{SurvivorCardState::Remove, SurvivorCardState::Remove}));
    ASSERT_EQ(panel.UnassignedCards().size(), 3u);
    EXPECT_EQ(panel.UnassignedCards()[0]->GetSurvivor()->Id(), 3) << "highest level first";
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());
    // The busy section lists workers of other resources only. The wood's own two do not count, so
    // this section is empty and shows its note.
    EXPECT_TRUE(panel.noSurvivorsWorkingInfo->ActiveSelf());
    EXPECT_FALSE(panel.allSurvivorsWorkingInfo->ActiveSelf());

    // The level-5 card, tapped: it pops into the third slot; the two level-3 cards slide back.
    Tap(Card(panel, 3)->button);
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Slots(*panel.resourceInfo), (std::vector<int>{0, 1, 3, -1}));
    // The rates agree with the survivor list read by id: 3 + 3 gives the 6/s seen before, and
    // survivor 3 adds 2.
    EXPECT_EQ(Text(panel.resourceInfo->resourceRateText), "8/s");
    // The model and the head row change with the tap, but the remaining cards still need time to
    // slide into their slots before they count as settled.
    game->Advance(0.4);
    EXPECT_EQ(Ids(panel.UnassignedCards()).size(), 2u);
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());

    TapOn(panel.confirmButton, 0.2);
    EXPECT_EQ(Text(window.titleText), "COLLECTION");
    EXPECT_TRUE(window.mainContent->ActiveSelf());
    EXPECT_FALSE(panel.Object().ActiveSelf());
    // The list row was bound before the panel opened and is the same object now, refreshed in
    // place.
    EXPECT_EQ(Slots(wood), (std::vector<int>{0, 1, 3, -1}));
    EXPECT_EQ(Text(tab.assignedSurvivorsText), "3/5");
    EXPECT_TRUE(tab.survivorsNotification->ActiveSelf());

    // A request while open refreshes it; the focus resource's icon punches after 0.4 s.
    auto request = std::make_shared<ManagementWindowRequest>();
    request->FocusResource = eResourceItem::Wood;
    // Opened with no time passing, so the icon's delay can be measured from here. The checks at
    // 0.3 and 0.6 seconds lie on both sides of 0.4.
    ASSERT_TRUE(game->OpenWindow(request, 0.0));
    EXPECT_EQ(Text(window.titleText), "COLLECTION");
    auto& icon = Row(window, eResourceItem::Wood).resourceTransform->GetTransform();
    game->Advance(0.3);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.f);
    game->Advance(0.3);
    EXPECT_NE(icon.LocalScale().x, 1.f);

    // Survivor 1 taken off the middle of [0, 1, 3]: 0 and 3 close up over two empty slots.
    auto& again = Select(window, eResourceItem::Wood);
    Tap(again.resourceInfo->survivorSlots[1]->survivorCard->removeButton);
    EXPECT_EQ(Slots(*again.resourceInfo), (std::vector<int>{0, 3, -1, -1}));
    TapOn(again.confirmButton, 0.2);
    EXPECT_EQ(Slots(Row(window, eResourceItem::Wood)), (std::vector<int>{0, 3, -1, -1}));
    EXPECT_EQ(Text(tab.assignedSurvivorsText), "2/5");
}

// With craft upgrades open, the info button of each locked row, tapped, opens the upgrade tree
// on the node that unlocks that resource's collection.
TEST_F(ManagementWindowGame, TheInfoButtonOfALockedRowOpensTheTreeOnItsUnlock) {
    // Saved with the first three tutorials finished, which is what opens craft upgrades and so
    // shows the info buttons.
    setup.saves["TutorialModelSave"] =
        R"({"active":3,"fin":[{"TutorialType":1},{"TutorialType":2},{"TutorialType":3}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
    setup.saves["ResourcesModelSave"] = ResourcesSave({{}});
    Boot();
    struct Case {
        eResourceItem resource;
        eCraftUpgradeType unlock;
    };
    for (const Case& c : {Case{eResourceItem::Stone, eCraftUpgradeType::UnlockStoneCollection}, Case{eResourceItem::IronOre, eCraftUpgradeType::UnlockIronCollection}}) {
        // Puts the resource's number into any failure message, since both cases run through the
        // same lines.
        SCOPED_TRACE(static_cast<int>(c.resource));
        // Opened again on each pass, because the previous one closed every window. References to
        // the window and its rows therefore stay inside the loop.
        auto& window = Open();
        std::vector<ResourceLockedInfoItem*> locked;
        window.resourcesTab->contentRoot->GetComponentsInChildren(locked);
        ResourceLockedInfoItem* row = nullptr;
        for (auto* r : locked)
            if (r->ResourceType() == c.resource) row = r;
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->infoButton->Object().ActiveSelf()) << "craft upgrades are open";
        TapOn(row->infoButton, 0.6);
        ASSERT_TRUE(game->Model<WindowsService>().IsWindowOpened<CraftUpgradesWindow>()) << "the tap opened the tree";
        auto& tree = Find<CraftUpgradesWindow>();
        // Both pointers are checked before the next line reads through them.
        ASSERT_TRUE(tree.WindowArgs && tree.WindowArgs->FocusUpgrade);
        EXPECT_EQ(tree.WindowArgs->FocusUpgrade->Type(), c.unlock);
        // Clears the tree and gives the closing time to finish, so the next case starts with no
        // window open.
        game->Model<WindowsService>().CloseAllWindows(true);
        game->Advance(0.6);
    }
}

// Everyone at work: the counter reads full without its mark; one taken off brings the mark back.
TEST_F(ManagementWindowGame, TheWorkersCounterCarriesItsMarkOnlyWhileSomeoneIsIdle) {
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1});
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 1, 1), SurvivorRecord(1, true, 1, 1, 1)});
    setup.saves["ResourcesModelSave"] = ResourcesSave({{0, 1}});
    Boot();
    auto& window = Open();
    auto& tab = *window.resourcesTab;
    EXPECT_EQ(Text(tab.assignedSurvivorsText), "2/2");
    EXPECT_FALSE(tab.survivorsNotification->ActiveSelf());
    auto& panel = Select(window, eResourceItem::Wood);
    Tap(panel.resourceInfo->survivorSlots[0]->survivorCard->removeButton);
    // The counter belongs to the collection face, so it is read after confirming has brought the
    // player back there.
    TapOn(panel.confirmButton, 0.2);
    EXPECT_EQ(Text(tab.assignedSurvivorsText), "1/2");
    EXPECT_TRUE(tab.survivorsNotification->ActiveSelf());
}

// Rates below a thousand are written whole, their decimals cut off; larger ones with a suffix.
TEST(ResourceInfoItem, RatesReadPerSecondInTheIdleFormat) {
    struct Case {
        double rate;
        const char* shown;
    };
    // Cutting is not rounding: 999.9 stays 999 and never turns into 1K, and 1250 is 1.25 thousand,
    // cut to 1.2K.
    for (const Case c : {Case{0, "0/s"}, Case{12.7, "12/s"}, Case{999.9, "999/s"}, Case{1250, "1.2K/s"}})
        EXPECT_EQ(ResourceInfoItem::RateText(c.rate), c.shown) << c.rate;
}

// The wood is full (0 to 3); 4 (level 2) and 5 (level 6) are idle; 6 works the stone.
struct FullWood : ManagementWindowGame {
    // Boots here because the tests of this fixture share one setup. The base fixture leaves Boot
    // to each test, which first fills in its own saves.
    void SetUp() override {
        setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1, 1, 1, 1, 1, 1});
        setup.saves["SurvivorsModelSave"] =
            SurvivorsSave({SurvivorRecord(0, true, 1, 1, 1), SurvivorRecord(1, true, 3, 1, 1), SurvivorRecord(2, true, 1, 1, 1),
                           SurvivorRecord(3, true, 1, 1, 1), SurvivorRecord(4, true, 2, 1), SurvivorRecord(5, true, 6, 1),
                           SurvivorRecord(6, true, 4, 1, 2), SurvivorRecord(7, false, 9)});
        setup.saves["ResourcesModelSave"] = ResourcesSave({{0, 1, 2, 3}, {6}});
        // Seven figures on the island at once: one of the four woodcutters may find no path to
        // its stand point while the others crowd the tree.
        testsupport::AllowLog("Invalid path Survivor_0");
        Boot();
    }
};

TEST_F(FullWood, SelectionSwapsAndRemovalFollowThePanelsRules) {
    auto& panel = Select(Open(), eResourceItem::Wood);
    auto& head = *panel.resourceInfo;
    // Levels 6 and 2, so survivor 5 comes before survivor 4 despite the order of their ids.
    EXPECT_EQ(Ids(panel.UnassignedCards()), (std::vector<int>{5, 4}));
    EXPECT_EQ(Ids(panel.AssignedCards()), (std::vector<int>{6}));
    EXPECT_TRUE(Card(panel, 6)->resourceContainer->ActiveSelf()) << "a busy card names its workplace";
    EXPECT_FALSE(Card(panel, 5)->resourceContainer->ActiveSelf());

    // Full: a tap selects, a second card moves the selection, the selected one again cancels.
    Tap(Card(panel, 4)->button);
    EXPECT_TRUE(panel.IsReassignState());
    EXPECT_EQ(panel.SelectedCard(), Card(panel, 4));
    EXPECT_TRUE(Card(panel, 4)->yellowOutline->ActiveSelf());
    // While a card is selected, each worker in the full row offers a swap. Cancelling the
    // selection turns all four back to Remove.
    EXPECT_EQ(States(head), std::vector<SurvivorCardState>(4, SurvivorCardState::Swap));
    Tap(Card(panel, 5)->button);
    // Card 4 loses the yellow outline and gets the white one back, so only the selected card
    // stands out.
    EXPECT_EQ(panel.SelectedCard(), Card(panel, 5));
    EXPECT_FALSE(Card(panel, 4)->yellowOutline->ActiveSelf());
    EXPECT_TRUE(Card(panel, 4)->whiteOutline->ActiveSelf());
    Tap(Card(panel, 5)->button);
    EXPECT_FALSE(panel.IsReassignState());
    EXPECT_EQ(panel.SelectedCard(), nullptr);
    EXPECT_EQ(States(head), std::vector<SurvivorCardState>(4, SurvivorCardState::Remove));
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{0, 1, 2, 3})) << "selecting changes nothing";

    // An idle survivor swapped in for survivor 1 (level 3): the idle section keeps its two
    // slots and survivor 1 lands at its level's place a frame later.
    Tap(Card(panel, 4)->button);
    Tap(head.survivorSlots[1]->survivorCard->swapButton);
    // The newcomer takes the exact place of the one replaced: 4 goes in at index 1 and the other
    // three keep their slots.
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{0, 4, 2, 3}));
    EXPECT_EQ(Slots(head), (std::vector<int>{0, 4, 2, 3}));
    EXPECT_EQ(States(head), std::vector<SurvivorCardState>(4, SurvivorCardState::Remove));
    game->Advance(0.4);
    // Survivor 1 is level 3, below survivor 5 at level 6, so it lands second.
    EXPECT_EQ(Ids(panel.UnassignedCards()), (std::vector<int>{5, 1}));
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());

    // A busy survivor swapped in: the replaced one gets a new idle slot, the busy section closes.
    // The busy section is below the fold of the sections' scroll view: the player scrolls down.
    ScrollToTheEnd(panel);
    Tap(Card(panel, 6)->button);
    ASSERT_EQ(panel.SelectedCard(), Card(panel, 6));
    Tap(head.survivorSlots[0]->survivorCard->swapButton);
    // One tap changes two resources. Survivor 6 takes index 0 at the wood and leaves the stone's
    // list, which held nobody else, so the stone is left without workers.
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{6, 4, 2, 3}));
    EXPECT_TRUE(Raw(eResourceItem::Stone)->AssignedSurvivors().empty());
    game->Advance(0.4);
    EXPECT_TRUE(panel.AssignedCards().empty());
    EXPECT_TRUE(panel.AssignedSlots().empty());
    EXPECT_TRUE(panel.noSurvivorsWorkingInfo->ActiveSelf());
    // By level again: 6, 3 and 1. The section grows from two slots to three, because a busy
    // survivor left no idle slot behind to reuse.
    EXPECT_EQ(Ids(panel.UnassignedCards()), (std::vector<int>{5, 1, 0}));
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());

    // Removing the second worker: the third moves up without a pop-in; the card joins the idle.
    Tap(head.survivorSlots[1]->survivorCard->removeButton);
    // Removal closes the gap where a swap would fill it: {6, 4, 2, 3} without 4 becomes {6, 2, 3},
    // and the empty slot appears at the end.
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{6, 2, 3}));
    EXPECT_EQ(Slots(head), (std::vector<int>{6, 2, 3, -1}));
    // Full scale straight after the tap shows that survivor 2 was moved up without the entrance
    // animation a newly assigned card gets.
    EXPECT_FLOAT_EQ(head.survivorSlots[1]->survivorCard->GetTransform().LocalScale().x, 1.f);
    game->Advance(0.4);
    EXPECT_EQ(Ids(panel.UnassignedCards()), (std::vector<int>{5, 1, 4, 0})) << "by level: 6, 3, 2, 1";
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());
    EXPECT_FALSE(panel.allSurvivorsWorkingInfo->ActiveSelf());
}

// Survivor 7 (level 9) is freed while card 4 is selected for a swap.
TEST_F(FullWood, ASurvivorFreedWhileSelectingRebuildsTheIdleCardsAndEndsTheSelection) {
    auto& panel = Select(Open(), eResourceItem::Wood);
    Tap(Card(panel, 4)->button);
    ASSERT_TRUE(panel.IsReassignState());
    // Made on the model and not through the window, so the open panel has to notice the change by
    // itself.
    Survivors().UnlockSurvivor(7, false);
    game->Advance(0.1);
    EXPECT_FALSE(panel.IsReassignState());
    EXPECT_EQ(panel.SelectedCard(), nullptr);
    EXPECT_EQ(States(*panel.resourceInfo), std::vector<SurvivorCardState>(4, SurvivorCardState::Remove));
    // Level 9 goes ahead of 6 and 2, so the freed survivor becomes the first card.
    EXPECT_EQ(Ids(panel.UnassignedCards()), (std::vector<int>{7, 5, 4}));
    ExpectSettled(panel.UnassignedCards(), panel.UnassignedSlots());
    EXPECT_EQ(Ids(panel.AssignedCards()), (std::vector<int>{6})) << "the busy section is untouched";

    // The rebuilt cards answer taps.
    Tap(Card(panel, 7)->button);
    Tap(panel.resourceInfo->survivorSlots[3]->survivorCard->swapButton);
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{0, 1, 2, 7}));
}

// One row per assignment tutorial: which one runs, what must already be finished, which wood slot
// the pointer aims at, and which survivor's card carries which marker.
struct TutorialCase {
    // Used twice, as the active number in the save and, cast to eTutorials, as the tutorial
    // expected to be running.
    int tutorial;
    // A fragment of JSON placed between the brackets of the saved "fin" list, so its entries need
    // commas between them but no brackets of their own.
    const char* completed;
    std::size_t pointedSlot;
    int markedSurvivor;
    const char* cardMarker;
};

struct AssignmentTutorials : ManagementWindowGame, ::testing::WithParamInterface<TutorialCase> {};

TEST_P(AssignmentTutorials, TheWoodRowAndTheSurvivorsCardCarryTheTutorialsMarkers) {
    const auto c = GetParam();
    // Two free survivors of equal level, both idle in either case. What differs between the cases
    // comes from the running tutorial alone.
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1});
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 1), SurvivorRecord(1, true, 1, 1)});
    setup.saves["ResourcesModelSave"] = ResourcesSave({{}});
    setup.saves["TutorialModelSave"] = std::string(R"({"active":)") + std::to_string(c.tutorial) + R"(,"fin":[)" + c.completed +
                                       R"(],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
    setup.tutorialScripts = testing::HeldTutorials({static_cast<eTutorials>(c.tutorial)});
    testsupport::AllowLog("TUTORIAL ::");
    Boot();
    // The markers depend on this tutorial running, so the test stops here if it is not.
    ASSERT_EQ(game->Model<TutorialModel>().CurrentTutorialRunning(), static_cast<eTutorials>(c.tutorial));
    auto& window = Open();
    auto& wood = Row(window, eResourceItem::Wood);
    auto* marker = wood.holder->GetComponent<TutorialMarker>();
    ASSERT_NE(marker, nullptr);
    // The tutorial utilities have to return this same component by name, since that is how a step
    // reaches the row.
    EXPECT_EQ(game->Model<TutorialUtilsModel>().MarkerGet("ResourceInfoItem"), marker) << "the steps find it";
    EXPECT_EQ(marker->_marker, "ResourceInfoItem");
    // The pointer aims at a worker slot and not at the whole row: slot 0 in the first case and
    // slot 1 in the second.
    EXPECT_EQ(&marker->PointerTransform(), &wood.survivorSlots[c.pointedSlot]->GetTransform());
    EXPECT_EQ(wood.holder->GetComponent<TutorialButtonsHandler>()->Target(), wood.button);

    auto& panel = Select(window, eResourceItem::Wood);
    for (auto* card : panel.UnassignedCards()) {
        auto* m = card->Object().GetComponent<TutorialMarker>();
        // The other card must carry no marker at all, or a step looking for one by name could land
        // on the wrong survivor.
        if (card->GetSurvivor()->Id() != c.markedSurvivor) {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->_marker, c.cardMarker);
        EXPECT_EQ(card->Object().GetComponent<TutorialButtonsHandler>()->Target(), card->button);
    }
}

// The second case runs tutorial 4 with the first three finished, and moves on by one in both
// places: the second slot and survivor 1.
INSTANTIATE_TEST_SUITE_P(Both, AssignmentTutorials,
                         ::testing::Values(TutorialCase{1, "", 0, 0, "FirstSurvivorAssignCard"},
                                           TutorialCase{4, R"({"TutorialType":1},{"TutorialType":2},{"TutorialType":3})", 1, 1,
                                                        "SecondSurvivorAssignCard"}));

// A row template with three worker slots and a survivor whose portrait is not in the icon set.
TEST_F(ManagementWindowGame, ARowWithTooFewSlotsAndAMissingPortraitShowWhatTheyCan) {
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1, 1});
    // The shipped configuration is read and altered as text, and the altered copy goes in through
    // the setup's content. The files on disk stay as they are.
    std::ifstream assets(Game::DefaultContentDir() / "Configs" / "AssetsConfig.json");
    std::string icons((std::istreambuf_iterator<char>(assets)), std::istreambuf_iterator<char>());
    // Twelve is the length of the name with its two quotes. Putting an empty pair in its place
    // keeps the JSON valid and the other portraits in position. If the name ever leaves the
    // configuration, find gives npos and replace throws, which fails the test.
    icons.replace(icons.find("\"Portrait_2\""), 12, "\"\"");
    setup.content["Configs/AssetsConfig.json"] = icons;
    std::ifstream in(Game::DefaultContentDir() / "Windows" / "ResourceInfoItem.json");
    std::string row((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching for "Slot2" starts at the survivorSlots key, so an earlier mention elsewhere in
    // the template cannot be picked up.
    const auto slots = row.find("\"survivorSlots\"");
    const auto last = row.find(",", row.find("Slot2", slots));
    // Cuts from the comma after the Slot2 entry up to the closing bracket, which itself stays. The
    // list ends with Slot2 and is still valid JSON with three entries.
    row.erase(last, row.find("]", last) - last);
    setup.content["Windows/ResourceInfoItem.json"] = row;
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 1, 1), SurvivorRecord(1, true, 1, 1, 1),
                                                      SurvivorRecord(2, true, 1, 1, 1), SurvivorRecord(3, true, 1, 1, 1)});
    setup.saves["ResourcesModelSave"] = ResourcesSave({{0, 1, 2, 3}});
    // Both messages are declared before Boot, as loading and opening the window can log them from
    // then on.
    testsupport::ExpectLog("a resource row has 3 worker slots, fewer than 4");
    testsupport::ExpectLog("survivor 2 has no portrait; its card shows the default figure");
    Boot();
    auto& window = Open();
    auto& wood = Row(window, eResourceItem::Wood);
    ASSERT_EQ(wood.survivorSlots.size(), 3u);
    // The fourth worker has no slot to appear in and is left out of the row, yet is still
    // assigned. The removal below shows survivor 3 among those who remain.
    EXPECT_EQ(Slots(wood), (std::vector<int>{0, 1, 2}));
    // Only survivor 2 falls back to the default figure. Survivor 1 keeps its own portrait, so the
    // gap in the icon set does not shift the others.
    EXPECT_EQ(wood.survivorSlots[2]->survivorCard->image->sprite, "IconSurvivor");
    EXPECT_EQ(wood.survivorSlots[1]->survivorCard->image->sprite, "Portrait_1");

    // The selection still works: a removal moves the worker past the list row's slots up.
    auto& panel = Select(window, eResourceItem::Wood);
    Tap(panel.resourceInfo->survivorSlots[0]->survivorCard->removeButton);
    EXPECT_EQ(Raw(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Slots(*panel.resourceInfo), (std::vector<int>{1, 2, 3, -1})) << "the window's own head row has four";
}

}  // namespace
}  // namespace campfire

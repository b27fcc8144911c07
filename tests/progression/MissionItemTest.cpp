/*
 * Boots the island with a mission list written by the test and checks three views against the
 * mission model: the HUD's mission item, the row of milestones and the expedition's notification.
 * ItemGame lays the list and an optional save into scratch folders before the boot; the tests then
 * earn coins, tap buttons and let time run. The views slide towards the model's state, so many
 * checks depend on how much time has passed since the last event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/missions/ui/ActiveMissionItemState.h"
#include "progression/missions/ui/MissionCompleteNotification.h"
#include "progression/missions/ui/MissionItem.h"
#include "progression/missions/ui/MissionItemSlot.h"
#include "progression/missions/ui/MissionMilestoneItem.h"
#include "progression/missions/ui/MissionsProgress.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// Builds one list entry as JSON text. `extra` is pasted in raw after the parameter, so it must
// begin with a comma, as in ,"TargetID":1. Mission(1, "CollectCoins", {}, 10, 500) gives a mission
// with Id 1 that wants 10 coins and pays 500.
std::string Mission(int id, const std::string& kind, const std::string& extra = {}, int parameter = 10, int pay = 25) {
    return R"({"Id":)" + std::to_string(id) + R"(,"MissionType":")" + kind + R"(","Parameter":)" + std::to_string(parameter) + extra +
           R"(,"Reward":{"Type":"SoftCurrency","Amount":)" + std::to_string(pay) + "}}";
}

void WriteSave(const std::filesystem::path& data, const std::string& name, const std::string& json) {
    const auto folder = data / "QV" / "Saves";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (name + ".jsf"), std::ios::binary);
    // The save is UTF-16, little-endian: the byte order mark FF FE, then two bytes per character.
    // The high byte is written as zero, so the JSON must be plain ASCII; '{' becomes 7B 00.
    out << '\xff' << '\xfe';
    for (char c : json) out << c << '\0';
}

// The island with the given missions and its HUD's mission item.
struct ItemGame {
    // Declared before the game, so the folders outlive it and are still there while it shuts down.
    testsupport::ScratchFolder overlay, data;
    std::unique_ptr<TestGame> game;
    MissionItem* item = nullptr;

    explicit ItemGame(const std::vector<std::string>& missions, const std::string& save = {}) {
        // The full content is copied first and the mission list then written over it. List and
        // save must both be on disk before the boot below, which reads them.
        std::filesystem::copy(TestGame::kLoopbackContent, overlay.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(overlay.Path() / "Json");
        std::string list = "[";
        // A size of 1 means the text is still the lone opening bracket, so the first entry gets no
        // comma.
        for (const auto& m : missions) list += (list.size() > 1 ? "," : "") + m;
        std::ofstream(overlay.Path() / "Json" / "MissionsList_1.json") << list << "]";
        // Without a save the game starts fresh, with the first mission of the list running.
        if (!save.empty()) WriteSave(data.Path(), "MissionsModelSave", save);
        TestGame::Options o;
        o.contentOverlay = overlay.Path();
        o.dataDir = data.Path();
        game = TestGame::BootOnTheIsland(o);
        item = game->Game().Runtime().Scenes().FindObjectOfType<MissionItem>(true);
    }
    MissionsModel& Missions() { return game->Model<MissionsModel>(); }
    // Asks for activity in the hierarchy, so a state under a hidden parent does not count as
    // shown.
    bool ShowsReward() const { return item->_rewardState->ActiveInHierarchy(); }
    bool ShowsProgress() const { return item->_activeState->ActiveInHierarchy(); }
    // A tap on the claim button, then frames until the button's click has landed.
    void Claim(double settle = 0.3) { game->TapOn(item->_rewardButton, settle); }
    // The same, returning as soon as the claim took effect (timings count from there).
    void ClaimNow() {
        // Kept for comparison alone and not read through, since the claim replaces the active
        // mission and the old one may be gone.
        const AMission* claimed = Missions().ActiveMission();
        game->TapOn(item->_rewardButton);
        // Stops on the frame where the active mission changes. The limit of 60 frames keeps a tap
        // that claims nothing from hanging the test.
        for (int i = 0; i < 60 && Missions().ActiveMission() == claimed; ++i) game->Frame();
    }
    void Go(double settle) { game->TapOn(item->_goButton, settle); }
    // Earns the coins that meet the running counting mission, lets the item turn, claims it.
    void MeetAndClaim() {
        // Ten coins meet the default parameter of Mission(); a mission with a larger target would
        // stay unmet and the claim would do nothing.
        EarnCoins(10);
        game->Advance(0.3);
        ClaimNow();
        game->Advance(0.5);
    }
    double Coins() { return game->Model<StorageModel>().Count(eStorageItem::Soft); }
    void EarnCoins(double n) { game->Model<StorageModel>().Add(eStorageItem::Soft, n, false, eStorageSource::Base); }
};

TEST(MissionItem, ACompletedMissionFoundAtStartShowsItsRewardAndOneClaimPaysOnce) {
    // Mission 0 is saved with 10 of 10 and marked complete, and 1 and 2 are still waiting. No
    // event will announce the completion, so the item has to read it from the model when it
    // starts.
    const std::string save =
        R"({"cur_miss":{"id":0,"type":0,"params":{"target":10.0,"current":10.0,"complete":true},"uniq_values":{"id":0,"value":0.0}},)"
        R"("seq":{"is_comp":false,"number":3,"missions":[1,2],"comp_missions":[]},"fresh":false})";
    ItemGame g({Mission(0, "CollectCoins"), Mission(1, "CollectCoins"), Mission(2, "CollectCoins")}, save);
    ASSERT_NE(g.item, nullptr);
    EXPECT_TRUE(g.ShowsReward());
    EXPECT_TRUE(g.item->_rewardButton->IsInteractable());
    const double before = g.Coins();
    g.Claim();
    // By the second tap mission 1 is running and unmet, so the coins rise by one payment of 25 and
    // the active id stays 1.
    g.Claim();
    EXPECT_EQ(g.Coins(), before + 25);
    EXPECT_EQ(g.Missions().ActiveMission()->MissionID(), 1);
    g.game->Advance(0.3);
    EXPECT_TRUE(g.ShowsProgress());
}

TEST(MissionItem, AMissionMetAtItsStartFillsThenTurnsToItsReward) {
    // The first campfire node is bought in every game: mission 1 is done when it starts.
    ItemGame g({Mission(0, "CollectCoins"), Mission(1, "PurchaseCraftUpgrade", R"(,"CraftUpgradeType":"Campfire","TargetID":1)"),
                Mission(2, "CollectCoins")});
    // Meets mission 0, so that claiming it starts mission 1, which is already fulfilled.
    g.EarnCoins(10);
    g.game->Advance(0.3);
    ASSERT_TRUE(g.ShowsReward());
    g.ClaimNow();
    ASSERT_TRUE(g.Missions().ActiveMission()->FinishedFromTheStart());
    // Times count from the claim: at 0.3 s the bar is part way, at 0.7 s it is full, at 0.95 s it
    // is still held full, and by 1.15 s the reward has taken its place. A plain Claim() would add
    // its settling time and shift all of these.
    g.game->Advance(0.3);
    EXPECT_TRUE(g.ShowsProgress());
    EXPECT_GT(g.item->ShownProgress(), 0.f);
    EXPECT_LT(g.item->ShownProgress(), 1.f);
    g.game->Advance(0.4);
    EXPECT_FLOAT_EQ(g.item->ShownProgress(), 1.f);
    g.game->Advance(0.25);
    EXPECT_TRUE(g.ShowsProgress());
    g.game->Advance(0.2);
    EXPECT_TRUE(g.ShowsReward());
}

TEST(MissionItem, TheLastMissionHidesTheItemUnpaid) {
    // The last mission offers 500, an amount that would stand out at once if it were paid.
    ItemGame g({Mission(0, "CollectCoins"), Mission(1, "CollectCoins", {}, 10, 500)});
    g.EarnCoins(10);
    g.game->Advance(0.3);
    g.Claim(0.3);
    const double before = g.Coins();
    g.EarnCoins(10);
    g.game->Advance(0.1);
    EXPECT_TRUE(g.Missions().IsSequenceCompleted());
    // The 10 earned coins are the whole difference: meeting the last mission completes the
    // sequence with no claim, and the item disappears.
    EXPECT_EQ(g.Coins(), before + 10);
    EXPECT_FALSE(g.item->Object().ActiveInHierarchy());
}

TEST(MissionItem, TheGoButtonLeadsToWhatAdvancesTheMission) {
    struct Case {
        std::string mission;
        std::string window;  // empty: none opens
    };
    // A mission has to be unmet when it starts, or the item would turn to its reward and the check
    // before the tap would fail. The campfire case therefore aims at node 2, since node 1 is
    // bought in every game.
    const std::vector<Case> cases{
        {Mission(0, "CollectCoins"), "StorageWindow"},
        {Mission(0, "SellResource", R"(,"ResourceType":"Wood")"), "StorageWindow"},
        {Mission(0, "CollectResources", R"(,"ResourceType":"Wood")"), "ManagementWindow"},
        {Mission(0, "LevelUpSurvivor", R"(,"TargetID":0)", 50), "SurvivorUpgradeWindow"},
        {Mission(0, "RankUpSurvivors"), "SurvivorsWindow"},
        {Mission(0, "PurchaseCraftUpgrade", R"(,"CraftUpgradeType":"Campfire","TargetID":2)"), "CraftUpgradesWindow"},
        {Mission(0, "SpendCoins"), ""},
        // The refinery is not built yet.
        {Mission(0, "RefineResources", R"(,"ResourceType":"WoodPlank")"), ""},
        {Mission(0, "BuyRefinerySlot", R"(,"TargetID":1)"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        // A new game per case, so a window opened by one case cannot be found by the next.
        ItemGame g({c.mission, Mission(1, "CollectCoins")});
        ASSERT_TRUE(g.ShowsProgress());
        g.Go(1.0);
        const auto open = g.game->Model<WindowsService>().GetOpenedWindowsNameList();
        // front() on an empty vector is undefined, so an empty list is read as an empty name; a
        // window that failed to open then shows up as a mismatch.
        if (c.window.empty())
            EXPECT_TRUE(open.empty());
        else
            EXPECT_EQ(open.empty() ? std::string() : open.front(), c.window);
    }
}

TEST(MissionItem, TheObjectiveGoButtonFliesToTheObjectiveThenOpensItsPopup) {
    testsupport::LogWatch::Allow("MapObjectivesPopup.*no animation strategy");
    ItemGame g({Mission(0, "UnlockMapObjective", R"(,"TargetID":1)"), Mission(1, "CollectCoins")});
    auto& camera = g.game->Model<CameraController>();
    const glm::vec3 before = camera.GetCameraLookPoint();
    // Shortly after the tap the popup must not be open yet: the camera flies first, and the window
    // waits for it.
    g.Go(0.1);
    EXPECT_TRUE(g.game->Model<WindowsService>().GetOpenedWindowsNameList().empty());
    g.game->Advance(1.0);
    EXPECT_GT(glm::length(camera.GetCameraLookPoint() - before), 1.f);
    EXPECT_EQ(g.game->Model<WindowsService>().GetOpenedWindowsNameList(), std::vector<std::string>{"MapObjectivesPopup"});
}

std::vector<std::string> CoinMissions(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(Mission(i, "CollectCoins"));
    return out;
}

// What each slot of the row shows: the mission id, "*" for the running one, "+" for a claimed one.
std::vector<std::string> Row(const MissionsProgress& row) {
    std::vector<std::string> out;
    for (const MissionItemSlot* slot : row.Slots()) {
        const MissionMilestoneItem* m = slot->MissionItem();
        // An empty slot, or one not marked busy, is written as "-", so a gap shows in the compared
        // row and the positions of the others stay right.
        if (!slot->IsBusy() || !m) {
            out.push_back("-");
            continue;
        }
        // A milestone sits where its slot is, once its slide is over.
        EXPECT_EQ(m->Object().Parent(), &slot->Object());
        // The two marks are added independently, the star before the plus, so the comparison
        // strings have to keep that order.
        out.push_back(std::to_string(m->MissionId()) + (m->IsCurrentMission() ? "*" : "") + (m->IsComplete() ? "+" : ""));
    }
    return out;
}

TEST(MissionsProgress, TheRowShiftsFromTheSecondClaimUntilTheLastMissionReachesTheEnd) {
    // Nine missions, ids 0 to 8, for seven slots: two ids wait outside the row, so it can shift
    // just twice.
    ItemGame g(CoinMissions(9));
    auto* row = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionsProgress>(true);
    ASSERT_NE(row, nullptr);
    using V = std::vector<std::string>;
    EXPECT_EQ(Row(*row), (V{"0*", "1", "2", "3", "4", "5", "6"}));
    g.MeetAndClaim();
    // The first claim moves the star alone; the row stays, because the running mission is to have
    // one claimed mission on its left.
    EXPECT_EQ(Row(*row), (V{"0+", "1*", "2", "3", "4", "5", "6"}));
    g.MeetAndClaim();
    // From here a claim drops the leftmost milestone and brings in a new one on the right, with
    // the star held in the second slot.
    EXPECT_EQ(Row(*row), (V{"1+", "2*", "3", "4", "5", "6", "7"}));
    g.MeetAndClaim();
    EXPECT_EQ(Row(*row), (V{"2+", "3*", "4", "5", "6", "7", "8"}));
    // Mission 8 is the list's last: from here the running milestone walks right.
    g.MeetAndClaim();
    EXPECT_EQ(Row(*row), (V{"2+", "3+", "4*", "5", "6", "7", "8"}));
    // The dropped milestones are gone, not parked out of sight.
    EXPECT_EQ(g.game->Game().Runtime().Scenes().FindObjectsOfType<MissionMilestoneItem>(true).size(), 7u);
}

TEST(MissionsProgress, TheRunningMilestoneFillsWithItsMission) {
    // A target of 40 gives round steps: 10 coins are 0.25, and the next 30 complete the milestone
    // without a claim.
    ItemGame g({Mission(0, "CollectCoins", {}, 40), Mission(1, "CollectCoins")});
    auto* row = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionsProgress>(true);
    ASSERT_NE(row, nullptr);
    const MissionMilestoneItem* first = row->Slots()[0]->MissionItem();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->ShownProgress(), 0.f);
    g.EarnCoins(10);
    // Gives the bar time to finish its slide; the value shown lags behind the mission until then.
    g.game->Advance(0.3);
    EXPECT_FLOAT_EQ(first->ShownProgress(), 0.25f);
    EXPECT_FALSE(first->IsComplete());
    g.EarnCoins(30);
    g.game->Advance(0.3);
    EXPECT_TRUE(first->IsComplete());
}

// The item and the row follow the mission once a frame: several counted events between two frames
// read as their sum at the frame's end, and both bars slide to it.
TEST(MissionsProgress, SeveralEventsInOneFrameShowTheirSumAtTheFramesEnd) {
    ItemGame g({Mission(0, "CollectCoins", {}, 40), Mission(1, "CollectCoins")});
    auto* state = g.item->_activeState->GetComponent<ActiveMissionItemState>();
    auto* row = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionsProgress>(true);
    ASSERT_TRUE(state && state->_progressText && row);
    const MissionMilestoneItem* first = row->Slots()[0]->MissionItem();
    ASSERT_NE(first, nullptr);
    // Three events of 5 coins with no frame between them: 15 of 40, or 0.375. The text must show
    // the sum after one frame, while the bars get 0.3 s to arrive.
    for (int i = 0; i < 3; ++i) g.EarnCoins(5);
    g.game->Frame();
    EXPECT_EQ(state->_progressText->text, "15/40");
    g.game->Advance(0.3);
    EXPECT_FLOAT_EQ(g.item->ShownProgress(), 0.375f);
    EXPECT_FLOAT_EQ(first->ShownProgress(), 0.375f);
}

// The notification drops in for a mission met on the expedition, and only there; leaving the
// expedition during its pause slides it out at once.
TEST(MissionCompleteNotification, ShowsOnTheExpeditionNeverOnTheIsland) {
    ItemGame g(CoinMissions(3));
    auto* note = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionCompleteNotification>(true);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->_holder, nullptr);
    // Reads the position anew at each call, as the panel moves between the checks.
    const auto y = [&] { return note->_holder->anchoredPosition.y; };

    // Mission 0 is met on the island; half a second later the panel must still be hidden.
    g.EarnCoins(10);
    g.game->Advance(0.5);
    EXPECT_FALSE(note->IsPanelActive());
    EXPECT_FALSE(note->_holder->Object().ActiveInHierarchy());
    // The met mission has to be claimed first, so that an unmet one is running and can be
    // completed on the expedition.
    g.ClaimNow();

    auto& pickaxe = g.game->Model<PickaxeModel>();
    g.game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    // Loading takes an unknown number of frames. The limit ends the loop if it never finishes, and
    // the assertion after it then fails the test.
    for (int i = 0; i < 600 && !pickaxe.IsPickaxeLoaded(); ++i) g.game->Frame();
    ASSERT_TRUE(pickaxe.IsPickaxeActive());
    g.EarnCoins(10);
    g.game->Frame();
    EXPECT_TRUE(note->IsPanelActive());
    EXPECT_TRUE(note->_holder->Object().ActiveInHierarchy());
    EXPECT_EQ(note->_description->text, g.Missions().ActiveMission()->Params().Description);
    // The panel is active from the first frame, but needs this time to slide to its resting place
    // at 0 and fade in fully.
    g.game->Advance(0.5);
    EXPECT_FLOAT_EQ(y(), 0.f);
    EXPECT_FLOAT_EQ(note->_canvasGroup->alpha, 1.f);

    // About 1.5 s after the drop the panel is in its pause. Left alone it would still stand at 2.4
    // s, as the next test shows, so its absence at about 1.9 s comes from leaving the expedition.
    g.game->Advance(1.0);
    g.game->Model<IPickaxeMode>().SwitchToIdleMode();
    g.game->Advance(0.4);
    EXPECT_FALSE(note->IsPanelActive());
    EXPECT_FLOAT_EQ(y(), MissionCompleteNotification::kHiddenY);
    EXPECT_FLOAT_EQ(note->_canvasGroup->alpha, 0.f);
}

TEST(MissionCompleteNotification, LeavesByItselfAfterItsPause) {
    ItemGame g(CoinMissions(3));
    auto* note = g.game->Game().Runtime().Scenes().FindObjectOfType<MissionCompleteNotification>(true);
    ASSERT_NE(note, nullptr);
    auto& pickaxe = g.game->Model<PickaxeModel>();
    g.game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    for (int i = 0; i < 600 && !pickaxe.IsPickaxeLoaded(); ++i) g.game->Frame();
    g.EarnCoins(10);
    // The mode does not change in this test: the panel still stands at 2.4 s and is gone by 2.9 s
    // through its own timing.
    g.game->Advance(2.4);
    EXPECT_TRUE(note->IsPanelActive()) << "still in its pause";
    EXPECT_FLOAT_EQ(note->_holder->anchoredPosition.y, 0.f);
    g.game->Advance(0.5);
    EXPECT_FALSE(note->IsPanelActive());
    EXPECT_FLOAT_EQ(note->_holder->anchoredPosition.y, MissionCompleteNotification::kHiddenY);
}

}  // namespace

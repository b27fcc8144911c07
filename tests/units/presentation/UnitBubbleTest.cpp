#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/world/EconomyGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/debug/UnitsDebugSpawn.h"
#include "units/icons/UIUnitBubble.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {
namespace {

struct AssignedInfo : UnitInfo {
    eResourceItem assigned = eResourceItem::Undefined;
    eResourceItem AssignedResource() const override { return assigned; }
};

// A wanderer of the debug spawn (the shipped template, the real pool), its bubble reached through its emoji
// module as the game's tasks reach it; its standing answered by a stand-in info module.
struct BubbleGame : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;
    Unit* unit = nullptr;
    UnitEmoji* emoji = nullptr;
    UIUnitBubble* bubble = nullptr;
    AssignedInfo* info = nullptr;

    // On the island past the opening cutscene, with no tutorial running unless a test says so.
    void Start() {
        setup.saves.try_emplace("TutorialModelSave", R"({"active":0,"fin":[],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
        game = setup.Boot();
        game->Advance(0.5);
        const auto spawned = game->Model<UnitsDebugSpawn>().SpawnWanderers(1);
        ASSERT_EQ(spawned.size(), 1u);
        unit = spawned[0];
        info = &unit->Object().AddComponent<AssignedInfo>();
        unit->Controllers().Info = info;
        unit->InitUnit();
        emoji = unit->Controllers().Emoji;
        ASSERT_NE(emoji, nullptr);
        bubble = emoji->_bubble;
        ASSERT_NE(bubble, nullptr) << "the template's bubble";
    }
    void Seconds(double s) { game->Advance(s); }
    bool SleepLook() const { return bubble->_sleepIcon->Object().ActiveSelf() && !bubble->_icon->Object().ActiveSelf(); }
    bool ResourceLook() const { return !bubble->_sleepIcon->Object().ActiveSelf() && bubble->_icon->Object().ActiveSelf(); }
};

TEST_F(BubbleGame, TheSleepBubbleShowsAndHidesThroughTheEmojiModule) {
    Start();
    EXPECT_TRUE(bubble->IsHidden()) << "hidden at once when the unit starts";
    emoji->ShowBubble(eBubbleType::Sleeping);
    Seconds(0.6);
    EXPECT_FALSE(bubble->IsHidden());
    EXPECT_TRUE(bubble->CanvasEnabled());
    EXPECT_TRUE(SleepLook());
    emoji->HideBubble();
    Seconds(0.4);
    EXPECT_TRUE(bubble->IsHidden());
    EXPECT_FALSE(bubble->CanvasEnabled());
}

// The missing resource's icon comes from the resources asset configuration; a unit with no
// assignment shows nothing, and a new assignment changes the icon without showing the bubble.
TEST_F(BubbleGame, TheNoResourceBubbleShowsTheAssignedResourcesIcon) {
    Start();
    emoji->ShowBubble(eBubbleType::NoResource);
    Seconds(0.6);
    EXPECT_TRUE(bubble->IsHidden()) << "no assignment, no bubble";

    info->assigned = eResourceItem::Wood;
    emoji->ShowBubble(eBubbleType::NoResource);
    Seconds(0.6);
    EXPECT_FALSE(bubble->IsHidden());
    EXPECT_TRUE(ResourceLook());
    EXPECT_EQ(bubble->_icon->sprite, "Icon_Wood");
    EXPECT_EQ(emoji->BubbleResource(), eResourceItem::Wood);

    emoji->HideBubble();
    Seconds(0.4);
    info->assigned = eResourceItem::Stone;
    emoji->UpdateResourcesBubble();
    Seconds(0.6);
    EXPECT_EQ(bubble->_icon->sprite, "Icon_Stone");
    EXPECT_TRUE(bubble->IsHidden()) << "updating leaves it hidden";
}

TEST_F(BubbleGame, NoSleepBubbleWhileTheSurvivorsAssignmentTutorialRuns) {
    // The first tutorial runs (a script that waits) from the start of a game on the island.
    auto table = std::make_shared<testing::TutorialScriptTable>();
    table->Script(eTutorials::T1_SurvivorsAssignment,
                  [] { return testing::StepsOf(std::make_unique<testing::GateStep>(std::make_shared<testing::GateStep::Gate>())); });
    setup.tutorialScripts = table;
    Start();
    ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T1_SurvivorsAssignment));
    emoji->ShowSleepBubble();
    Seconds(0.6);
    EXPECT_TRUE(bubble->IsHidden());
    info->assigned = eResourceItem::Herb;
    emoji->ShowBubble(eBubbleType::NoResource);
    Seconds(0.6);
    EXPECT_FALSE(bubble->IsHidden()) << "the tutorial holds back the sleep bubble only";
}

}  // namespace
}  // namespace campfire

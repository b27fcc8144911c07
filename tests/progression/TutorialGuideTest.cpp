/*
 * Follows the tutorial guide and the ship's lights through real play time and checks them against
 * the tutorials' state. The guide tests advance the game clock, read the animator's state and
 * compare the recorded time of the first idle with the moment its wait began. Where a tutorial has
 * to be running, its script is a single gate, so the test chooses the instant it ends. The
 * lighting test advances no time, so the lights must switch within the start and the end
 * themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "progression/tutorial/TutorialCharacterController.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialObjectsController.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"

namespace {

using namespace campfire;
using campfire::testing::GateStep;
using campfire::testing::StepsOf;
using campfire::testing::TestGame;

// The pointer is borrowed from the scene and good only while the game lives. It can be null, so
// the tests assert it before they use it or call UntilIdle, which does not check.
TutorialCharacterController* Guide(TestGame& game) {
    return game.Game().Runtime().Scenes().FindObjectOfType<TutorialCharacterController>(true);
}

// Seconds of play until the guide plays an idle (at most `limit`).
double UntilIdle(TestGame& game, double limit) {
    auto* guide = Guide(game);
    double waited = 0.0;
    // Ends at the first idle ever played, so it returns 0 at once if there has been one. The 0.1 s
    // steps are too coarse for the range checks, which is why the tests read LastIdleTime() and
    // not the returned wait.
    while (guide->LastIdle().empty() && waited < limit) {
        game.Advance(0.1);
        waited += 0.1;
    }
    return waited;
}

TEST(TutorialGuide, WithTheFirstTutorialDoneHeIdlesByThePlaneWithinFourToEightSeconds) {
    auto game = TestGame::BootTutorialsDone();
    auto* guide = Guide(*game);
    ASSERT_TRUE(guide);
    ASSERT_EQ(guide->idleAnimations.size(), 2u) << "authored with their props";
    // The limit of 9 s lies beyond the latest permitted idle at about 8.03 s, so running out of
    // time means no idle came.
    UntilIdle(*game, 9.0);
    ASSERT_FALSE(guide->LastIdle().empty());
    const double after = guide->LastIdleTime() - guide->StartTime();
    EXPECT_GE(after, 4.0);
    EXPECT_LE(after, 8.0 + 1.0 / 30.0);
    // Props must match the idle being played: those of the current trigger are shown and those of
    // the other are hidden.
    for (const auto& idle : guide->idleAnimations)
        for (auto* prop : idle.Objects) EXPECT_EQ(prop->ActiveSelf(), idle.Trigger == guide->LastIdle()) << idle.Trigger;
    game->Advance(0.2);
    EXPECT_EQ(guide->_animator->CurrentStateName(), guide->LastIdle());
}

// He stands by the camp until the first tutorial ends, walks to the plane, idles 14 to 18 s on.
TEST(TutorialGuide, TheFirstTutorialsEndSendsHimToThePlane) {
    auto gate = std::make_shared<GateStep::Gate>();
    auto table = std::make_shared<campfire::testing::TutorialScriptTable>();
    table->Script(eTutorials::T1_SurvivorsAssignment, [gate] { return StepsOf(std::make_unique<GateStep>(gate)); });
    TestGame::Options o;
    o.tutorialScripts = table;
    o.tutorialsDone = false;
    auto game = TestGame::BootOnTheIsland(std::move(o));
    auto* guide = Guide(*game);
    ASSERT_TRUE(guide);
    game->Advance(0.5);
    EXPECT_EQ(guide->_animator->CurrentStateName(), "StandIdle");
    game->Advance(10.0);
    EXPECT_TRUE(guide->LastIdle().empty()) << "no idles while he stands";

    // Taken before the gate opens, because the tutorial completes inside Open() and the guide's
    // wait is measured from there.
    const double completedAt = game->Game().Runtime().Time().Time();
    gate->Open();
    ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment));
    game->Advance(0.2);
    EXPECT_EQ(guide->_animator->CurrentStateName(), "WalkToPlane");
    game->Advance(3.5);
    EXPECT_EQ(guide->_animator->CurrentStateName(), "IdlePlane") << "the walk ends by the plane";
    // By now 0.2 + 3.5 = 3.7 s have passed since the completion, so 16 s more reach 19.7 s, past
    // the upper bound of about 18.03 s.
    UntilIdle(*game, 16.0);
    ASSERT_FALSE(guide->LastIdle().empty());
    const double after = guide->LastIdleTime() - completedAt;
    EXPECT_GE(after, 14.0);
    EXPECT_LE(after, 18.0 + 1.0 / 30.0);
}

// The wreck's lights are on while the next-region tutorial runs.
TEST(TutorialGuide, TheShipsLightsBurnDuringTheNextRegionTutorial) {
    auto gate = std::make_shared<GateStep::Gate>();
    auto table = std::make_shared<campfire::testing::TutorialScriptTable>();
    table->Script(eTutorials::T7_NextRegionInfo, [gate] { return StepsOf(std::make_unique<GateStep>(gate)); });
    TestGame::Options o;
    o.tutorialScripts = table;
    auto game = TestGame::BootTutorialsDone(std::move(o));
    auto* objects = game->Game().Runtime().Scenes().FindObjectOfType<TutorialObjectsController>(true);
    ASSERT_TRUE(objects && objects->shipLighting);
    EXPECT_FALSE(objects->shipLighting->ActiveSelf());
    auto& tutorials = game->Model<TutorialModel>();
    // This boot has the tutorials completed already, so T7's completion is taken out of the record
    // before it is started by hand.
    std::erase_if(tutorials.SaveData->CompletedTutorials, [](const TutorialInfo& t) { return t.TutorialType == eTutorials::T7_NextRegionInfo; });
    tutorials.StartTutorial(eTutorials::T7_NextRegionInfo);
    EXPECT_TRUE(objects->shipLighting->ActiveSelf());
    gate->Open();
    EXPECT_FALSE(objects->shipLighting->ActiveSelf());
}

}  // namespace

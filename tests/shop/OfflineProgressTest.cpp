#include <gtest/gtest.h>

#include "core/signals/LifecycleSignals.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::OfflineProgressModel;
using campfire::testing::TestGame;

TEST(OfflineProgress, AFreshRecordHasNoTimeAwayAndASavedExitCountsUpToTheMaximum) {
    std::filesystem::path data;
    auto first = TestGame::Boot(TestGame::Options{.tutorialsDone = false});  // the sales tutorial still ahead
    data = first->DataDir();
    EXPECT_EQ(first->Model<OfflineProgressModel>().OfflineSeconds(), 0.0);
    first->Game().Quit();
    first.reset();

    struct Case {
        double away;
        double expected;
    };
    auto second = TestGame::Boot(TestGame::Options{.dataDir = data, .tutorialsDone = false});
    auto& offline = second->Model<OfflineProgressModel>();
    EXPECT_NEAR(offline.OfflineSeconds(), 0.0, 1.0) << "the exit saved a moment ago";
    for (const Case c : {Case{120.0, 120.0}, Case{1e9, offline.MaxOfflineSeconds()}, Case{-500.0, 0.0}}) {
        second->MoveWallClock(c.away);
        offline.Initialize();
        EXPECT_NEAR(offline.OfflineSeconds(), c.expected, 1.0) << c.away;
    }
}

TEST(OfflineProgress, TimeAwayIsAppliedOnlyAfterTheSalesTutorialAndFocusOnlyAfterLoading) {
    auto game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});  // the sales tutorial still ahead
    auto& offline = game->Model<OfflineProgressModel>();
    auto& tutorial = game->Model<campfire::TutorialModel>();
    EXPECT_TRUE(offline.canCalculateOfflineAfterLoading) << "the start sequence allows it";
    double applied = 0;
    auto heardOfflineProgressApplied = offline.OnOfflineProgressApplied.Subscribe([&](double s) { applied += s; });

    game->MoveWallClock(300.0);
    game->Signal<campfire::ApplicationFocusSignal>(true);
    EXPECT_EQ(applied, 0.0) << "the sales tutorial is not done";
    EXPECT_NEAR(offline.OfflineSeconds(), 300.0, 1.0);

    tutorial.CompleteAllTutorials(false);
    game->Signal<campfire::ApplicationFocusSignal>(false);
    EXPECT_EQ(applied, 0.0) << "losing focus counts nothing";
    game->MoveWallClock(200.0);
    game->Signal<campfire::ApplicationFocusSignal>(true);
    EXPECT_NEAR(applied, 200.0, 1.0);
    EXPECT_EQ(offline.OfflineSeconds(), 0.0) << "not counted twice";
}

}  // namespace

/*
 * Boots the game and checks that the tutorial interface answers as the concrete model does, and
 * that events raised on the model reach handlers subscribed through the interface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tutorial/ITutorialProgress.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"

namespace campfire {
namespace {

// The tutorial answer every folder asks is the real tutorial model's, news included.
TEST(GameLinks, TheTutorialProgressIsTheTutorialModels) {
    auto game = testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& progress = game->Model<ITutorialProgress>();
    auto& tutorials = game->Model<TutorialModel>();
    EXPECT_EQ(progress.IsTutorialCompleted(eTutorials::T2_ResourceSales), tutorials.IsTutorialCompleted(eTutorials::T2_ResourceSales));
    EXPECT_EQ(progress.GetNextTutorialToStart(), tutorials.GetNextTutorialToStart());

    std::vector<eTutorials> heard;
    int cheats = 0;
    {
        // Equal answers could still come from two separate objects; subscribing on the interface
        // and raising on the model shows that the two are linked.
        engine::Subscription completed = progress.OnTutorialCompleted.Subscribe([&](eTutorials t) { heard.push_back(t); });
        engine::Subscription byCheats = progress.OnTutorialsCompletedByCheats.Subscribe([&] { ++cheats; });
        tutorials.OnTutorialCompleted.Raise(eTutorials::T2_ResourceSales);
        tutorials.OnCompleteTutorialsByCheats.Raise();
    }
    // Both subscriptions ended with the block above, so this raise must go unheard and the list
    // keeps its single T2 entry.
    tutorials.OnTutorialCompleted.Raise(eTutorials::T3_CraftUpgrades);
    EXPECT_EQ(heard, std::vector<eTutorials>{eTutorials::T2_ResourceSales});
    EXPECT_EQ(cheats, 1);
}

}  // namespace
}  // namespace campfire

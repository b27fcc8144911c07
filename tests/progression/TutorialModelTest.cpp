#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/saves/LocalSaveManagerService.h"
#include "progression/tutorial/ATutorialHelper.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::eTutorials;
using campfire::TutorialModel;
using campfire::testing::TestGame;

class Helper : public campfire::ATutorialHelper {
public:
    Helper(eTutorials t, bool canStart, bool blocks, std::vector<eTutorials>& begun)
        : _t(t), _canStart(canStart), _blocks(blocks), _begun(begun) {}
    eTutorials Tutorial() const override { return _t; }
    bool CanStart() const override { return _canStart; }
    bool BlocksSaves() const override { return _blocks; }
    void Begin() override { _begun.push_back(_t); }

private:
    eTutorials _t;
    bool _canStart, _blocks;
    std::vector<eTutorials>& _begun;
};

TEST(TutorialModel, FinishingTheCinematicWritesTheRecordAtOnceEvenWhileSavesAreHeld) {
    auto game = TestGame::Boot();
    auto& tutorial = game->Model<TutorialModel>();
    auto& saves = game->Model<campfire::LocalSaveManagerService>();
    ASSERT_FALSE(tutorial.IsCinematicFinished());
    int raised = 0;
    auto heardCinematicFinished = tutorial.OnCinematicFinished.Subscribe([&] { ++raised; });

    saves.BlockSaves();
    tutorial.FinishCinematic();
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains("\"cin_finish\":true"));
    EXPECT_TRUE(saves.IsSaveBlocked()) << "the hold stays as it was";
    EXPECT_EQ(raised, 1);

    saves.UnblockSaves();
    tutorial.FinishCinematic();
    EXPECT_FALSE(saves.IsSaveBlocked()) << "and is not added where there was none";
}

TEST(TutorialModel, InitializeWaitsForTheCinematicThenStartsTheFirstHelperThatCanStart) {
    auto game = TestGame::Boot();
    auto& tutorial = game->Model<TutorialModel>();
    auto& saves = game->Model<campfire::LocalSaveManagerService>();
    std::vector<eTutorials> begun;
    tutorial.RegisterHelper(std::make_shared<Helper>(eTutorials::T1_SurvivorsAssignment, false, false, begun));
    tutorial.RegisterHelper(std::make_shared<Helper>(eTutorials::T2_ResourceSales, true, true, begun));
    tutorial.RegisterHelper(std::make_shared<Helper>(eTutorials::T3_CraftUpgrades, true, false, begun));

    tutorial.Initialize();  // the boot already asked once; neither call may start anything yet
    EXPECT_TRUE(begun.empty());
    EXPECT_FALSE(tutorial.IsInitialized());

    tutorial.FinishCinematic();
    ASSERT_EQ(begun, (std::vector<eTutorials>{eTutorials::T2_ResourceSales}));
    EXPECT_EQ(tutorial.CurrentTutorialRunning(), eTutorials::T2_ResourceSales);
    EXPECT_TRUE(saves.IsSaveBlocked());

    std::vector<eTutorials> completed;
    auto heardTutorialCompleted = tutorial.OnTutorialCompleted.Subscribe([&](eTutorials t) { completed.push_back(t); });
    tutorial.CompleteActiveTutorial();
    EXPECT_EQ(completed, (std::vector<eTutorials>{eTutorials::T2_ResourceSales}));
    EXPECT_TRUE(tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales));
    EXPECT_FALSE(saves.IsSaveBlocked());
    EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains(R"("fin":[{"TutorialType":2}])"));
    // The next one that can start follows at once.
    EXPECT_EQ(begun.back(), eTutorials::T3_CraftUpgrades);
}

}  // namespace

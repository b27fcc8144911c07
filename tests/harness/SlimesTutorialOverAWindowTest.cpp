#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "crafting/ui/CraftUpgradesWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialDriver.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "ui/windows/WindowsService.h"

namespace {

namespace fs = std::filesystem;
using campfire::eTutorials;
using campfire::testing::TestGame;
using campfire::testing::TutorialDriver;

// The slimes tutorial begins when the third castaway's unlock ends, whatever window the player
// opened in the meantime: here the upgrade tree, opened by its tab on the navigation bar. Its
// hand then points at the slimes button on the HUD, which steps aside while a window is open; the
// tutorial held the saves and waited there for good.
TEST(SlimesTutorial, BegunOverTheOpenUpgradeTreeItClosesTheTreeAndRunsToItsEnd) {
    testsupport::ScratchFolder scratch;
    const fs::path data = scratch.Path() / "data";
    fs::copy(fs::path(CAMPFIRE_TEST_DATA_DIR) / "SurvivorThreeFreed", data, fs::copy_options::recursive);
    // The third castaway still on his way: the save alone does not start the tutorial at boot.
    testsupport::PutSaveDocument(
        data, "SurvivorsModelSave",
        R"({"survivors":[{"Id":0,"State":2,"Level":2,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
        R"({"Id":1,"State":2,"Level":4,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
        R"({"Id":2,"State":2,"Level":12,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
        R"({"Id":3,"State":1,"Level":20,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]},)"
        R"({"Id":4,"State":1,"Level":25,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]}],"campfire":2,"fresh":false})");
    TestGame::Options o;
    // The folder's own tutorial record stands (the slimes tutorial not done).
    o.dataDir = data;
    auto game = TestGame::BootOnTheIsland(std::move(o));
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& tutorials = game->Model<campfire::TutorialModel>();
    ASSERT_FALSE(tutorials.IsAnyTutorialRunning()) << "running: " << static_cast<int>(tutorials.CurrentTutorialRunning());

    game->TapOnMarker("CraftUpgradesNavigationButton", 1.0);
    auto& windows = game->Model<campfire::WindowsService>();
    ASSERT_TRUE(windows.IsWindowOpened<campfire::CraftUpgradesWindow>()) << "the tab opened the upgrade tree";

    // In the game the end of the castaway's unlock starts it; by hand here.
    tutorials.StartTutorial(eTutorials::T10_SlimesIntroduction);
    game->Frame();
    ASSERT_TRUE(tutorials.IsTutorialActive(eTutorials::T10_SlimesIntroduction));
    TutorialDriver driver(*game, eTutorials::T10_SlimesIntroduction);
    const auto run = driver.Run();
    EXPECT_TRUE(run.completed) << "stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn << (run.markerThere ? "" : " (no marker)")
                               << (run.handShown ? "" : " (no hand)");
    EXPECT_TRUE(tutorials.IsTutorialCompleted(eTutorials::T10_SlimesIntroduction));
}

}  // namespace

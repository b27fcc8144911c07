/*
 * Drives the feature links interface of a booted game and checks each effect on the windows
 * service, the input blocker and the tutorial model themselves, so a link that did nothing would
 * fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "ui/windows/WindowsService.h"
#include "world/campfire/IIslandFeatureLinks.h"

namespace campfire {
namespace {

// What the island's upgrade show asks of the screens above it reaches the real ones.
TEST(IslandFeatureLinks, CloseAllWindowsBlockInputAndTutorialNewsReachTheRealServices) {
    auto game = testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& links = game->Model<IIslandFeatureLinks>();
    auto& windows = game->Model<WindowsService>();
    auto& blocker = game->Model<UiOverlayInputBlockerController>();

    ASSERT_TRUE(windows.RequestWindowByName("SettingsPopup"));
    game->Advance(1.0);
    // Proves a window is open first; otherwise the check after closing would pass with nothing to
    // close.
    ASSERT_TRUE(windows.IsAnyWindowOpened());
    links.CloseAllWindows(true);
    game->Advance(0.1);
    EXPECT_FALSE(windows.IsAnyWindowOpened());

    EXPECT_FALSE(blocker.IsUiBlocked());
    links.BlockInput(true);
    EXPECT_TRUE(blocker.IsUiBlocked());
    links.BlockInput(false);
    EXPECT_FALSE(blocker.IsUiBlocked());

    std::vector<eTutorials> heard;
    const auto token = links.AddTutorialCompletedListener([&](eTutorials t) { heard.push_back(t); });
    ASSERT_NE(token, 0u);
    game->Model<TutorialModel>().OnTutorialCompleted.Raise(eTutorials::T2_ResourceSales);
    // The second raise must go unheard: the list ends as T2 alone, not T2 and T3. The listener
    // also refers to a local list that is destroyed before the game.
    links.RemoveTutorialCompletedListener(token);
    game->Model<TutorialModel>().OnTutorialCompleted.Raise(eTutorials::T3_CraftUpgrades);
    EXPECT_EQ(heard, std::vector<eTutorials>{eTutorials::T2_ResourceSales});
}

}  // namespace
}  // namespace campfire

/*
 * Opens a series of windows in a booted game and checks whether the top bar's canvas group hides
 * and returns with each. Every case opens its window, looks at the bar, starts the closing, looks
 * again one frame later and waits until no window is left. A final part lets one full-screen
 * window replace another without closing the first by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "crafting/upgrades/CraftUpgradesWindowRequest.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowRequest.h"
#include "survivors/ui/ManagementWindowRequest.h"
#include "tests/harness/TestGame.h"
#include "ui/hud/TopHUD.h"
#include "ui/settings/SettingsPopupRequest.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {
namespace {

using testing::TestGame;

// The counters' bar draws above windows, so it steps aside for the full-screen ones (their titles
// sit where it is) and stays over the others; it is back as the window starts closing.
TEST(TopBar, StepsAsideForFullScreenWindowsOnly) {
    struct Case {
        const char* window;
        // A function and not a finished request, so each request is made only when its case runs.
        std::function<std::shared_ptr<AWindowRequest>()> request;
        bool hides;
    };
    const Case cases[] = {
        {"shop", [] { return std::make_shared<ShopWindowWindowRequest>(); }, true},
        {"gear inventory", [] { return std::make_shared<GachaInventoryWindowRequest>(); }, true},
        {"craft upgrades", [] { return std::make_shared<CraftUpgradesWindowRequest>(); }, true},
        {"survivors", [] { return std::make_shared<ManagementWindowRequest>(); }, true},
        {"storage", [] { return std::make_shared<StorageWindowRequest>(); }, false},
        {"settings popup", [] { return std::make_shared<SettingsPopupRequest>(); }, false},
    };
    auto game = TestGame::BootOnTheIsland();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& scenes = game->Game().Runtime().Scenes();
    auto* top = scenes.FindObjectOfType<TopHUD>();
    ASSERT_TRUE(top && top->canvasGroup);
    auto& windows = game->Model<WindowsService>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(game->OpenWindow(c.request(), 0.6));
        EXPECT_FLOAT_EQ(top->canvasGroup->alpha, c.hides ? 0.f : 1.f);
        // Hiding has to switch off raycasts as well, or the invisible bar would still catch
        // touches meant for the window's title.
        EXPECT_EQ(top->canvasGroup->blocksRaycasts, !c.hides);
        // No window is open when a case starts, so the last one in the list is the window just
        // opened.
        AWindowBase* window = windows.OpenedWindows().back();
        windows.CloseWindow(*window);
        // A single frame is enough for closing to begin but not to end, which pins the bar's
        // return to the start of the closing.
        game->Frame();
        EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 1.f) << "back as it starts closing";
        EXPECT_TRUE(top->canvasGroup->blocksRaycasts);
        game->Advance(0.6);
        // The next case relies on an empty list, so a window that lingers stops the test.
        ASSERT_FALSE(windows.IsAnyWindowOpened());
    }

    // One full-screen window replacing another (a forced shop over the survivors) keeps it hidden.
    ASSERT_TRUE(game->OpenWindow(std::make_shared<ManagementWindowRequest>(), 0.6));
    auto shop = std::make_shared<ShopWindowWindowRequest>();
    // The survivors window is still open here; Force brings the shop up without waiting for it to
    // be closed.
    shop->QueueType = eWindowQueueType::Force;
    ASSERT_TRUE(game->OpenWindow(shop, 1.0));
    EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 0.f);
    windows.CloseAllWindows(true);
    game->Advance(0.6);
    EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 1.f);
}

}  // namespace
}  // namespace campfire

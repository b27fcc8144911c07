/*
 * Drives the fully booted game through signals and window requests and checks what is shown or
 * hidden: the gameplay UI, the navigation bar and an element the test builds itself. A value read
 * right after a signal is what the dispatch set at once, while a value read after Advance is the
 * result of an animation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/settings/SettingsPopupRequest.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/harness/TestGame.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/hiders/UIHideOnOpenedWindowsChecker.h"
#include "ui/hiders/UIHider.h"
#include "ui/hiders/UIHiderScaleAnimation.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/windows/WindowsService.h"
#include "world/hud/GameUIManager.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {
namespace {

using testing::TestGame;

struct GameplayUi : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = TestGame::Boot();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // game that has finished starting.
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    engine::SceneManager& scenes() { return game->Game().Runtime().Scenes(); }
    // The lookups dereference what they find, so they may be used only once SetUp has booted the
    // game.
    GameUIManager& manager() { return *scenes().FindObjectOfType<GameUIManager>(true); }
    engine::CanvasGroup& barGroup() { return *scenes().FindObjectOfType<NavigationBar>(true)->GetComponent<engine::CanvasGroup>(); }
    WindowsService& windows() { return game->Model<WindowsService>(); }
};

// The start sequence's step shows the gameplay UI; the switch then only fades it: at once
// (touches left as they were) or over 0.3 s (touches off at once).
TEST_F(GameplayUi, TheStartSequenceShowsTheGameplayUiWhichThenOnlyFades) {
    ASSERT_NE(manager().content, nullptr);
    EXPECT_TRUE(manager().content->ActiveSelf());
    EXPECT_TRUE(game->Game().Runtime().Scenes().FindObjectOfType<NavigationBar>(false) != nullptr);
    auto& group = *manager().contentGroup;

    // The first argument says shown or hidden, the second whether to skip the fade. The checks
    // follow with no frame in between, so the alpha must change inside the dispatch.
    game->Signal<ShowGameplayUISignal>(false, true);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    EXPECT_TRUE(group.blocksRaycasts);
    game->Signal<ShowGameplayUISignal>(true, true);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);

    game->Signal<ShowGameplayUISignal>(false, false);
    EXPECT_FALSE(group.blocksRaycasts);
    // Half of the 0.3 s fade, so alpha must lie strictly between 0 and 1. The next 0.2 s bring the
    // total to 0.35 s, just past the end.
    game->Advance(0.15);
    EXPECT_GT(group.alpha, 0.f);
    EXPECT_LT(group.alpha, 1.f);
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    game->Signal<ShowGameplayUISignal>(true, false);
    EXPECT_TRUE(group.blocksRaycasts);
    game->Advance(0.35);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
}

// The bar's switch (the campfire upgrade uses it) reaches the bar's hider.
TEST_F(GameplayUi, TheIslandHidesAndShowsTheNavigationBar) {
    EXPECT_FLOAT_EQ(barGroup().alpha, 1.f);
    game->Signal<ShowNavigationBarSignal>(false);
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(barGroup().alpha, 0.f);
    EXPECT_FALSE(barGroup().blocksRaycasts);
    game->Signal<ShowNavigationBarSignal>(true);
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(barGroup().alpha, 1.f);
    EXPECT_TRUE(barGroup().blocksRaycasts);
}

// An element that allows only the storage window: hidden under the settings popup, back when
// it has closed, shown with the storage window.
TEST_F(GameplayUi, TheOpenedWindowsCheckerFollowsItsWhitelist) {
    auto& o = scenes().CreateObject("SideButtons");
    // Kept inactive while it is put together, so the whitelist and the animator are in place
    // before the hider starts working.
    o.SetActive(false);
    o.AddComponent<UIHideOnOpenedWindowsChecker>()._whitelist = {"StorageWindow"};
    auto& hider = o.AddComponent<UIHider>();
    hider._animator = &o.AddComponent<UIHiderScaleAnimation>();
    o.SetActive(true);
    game->Advance(0.2);
    EXPECT_TRUE(hider.IsShown());

    windows().RequestWindow(std::make_shared<SettingsPopupRequest>());
    // No time has passed since the request: the shown state flips at once, and only the scaling
    // takes frames.
    EXPECT_FALSE(hider.IsShown());
    windows().CloseActiveWindowsByType(eWindowType::Popup, true, true);
    game->Advance(0.5);
    EXPECT_TRUE(hider.IsShown());
    windows().RequestWindow(std::make_shared<StorageWindowRequest>());
    game->Advance(0.5);
    EXPECT_TRUE(hider.IsShown());
    // The flag alone could be true in the middle of an animation; a scale of 1 proves that the
    // element is back at full size.
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.f);
}

}  // namespace
}  // namespace campfire

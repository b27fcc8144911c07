/*
 * Checks how the overlay controllers answer repeated and unpaired calls. Each test builds scene
 * objects by hand, fills the controller's fields as a template would, and ticks the runtime once
 * before looking at the starting state. The window blocker counts its callers, while the input
 * blocker and the loader are plain switches where the last call wins.
 */
#include <gtest/gtest.h>

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/overlays/UiOverlayLoaderController.h"
#include "core/overlays/UiOverlayScreenController.h"
#include "core/overlays/UiOverlayUiBlockerController.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

namespace campfire {
namespace {

struct Overlays : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& root = rt.Scenes().CreateObject("Overlays");

    template <class T>
    T& Make(const char* name, engine::SceneObject*& blocker) {
        // Fields are set before the component wakes, as a template does.
        auto& o = rt.Scenes().CreateObject(name, &root);
        // Must come before AddComponent: on an active object the component could wake while its
        // blocker field is still unset. Switching the object on at the end wakes it with the field
        // in place.
        o.SetActive(false);
        blocker = &rt.Scenes().CreateObject("Blocker", &o);
        auto& c = o.AddComponent<T>();
        c._inputBlocker = blocker;
        o.SetActive(true);
        return c;
    }
};

TEST_F(Overlays, TheWindowBlockerCountsSoOverlappingAnimationsReleaseInputAtTheLastEnd) {
    engine::SceneObject* blocker = nullptr;
    auto& ui = Make<UiOverlayUiBlockerController>("Ui", blocker);
    // One frame at 60 Hz, in microseconds, so that start-up has run before the first check.
    rt.Tick(16667);
    EXPECT_FALSE(ui.IsUiBlocked());
    EXPECT_FALSE(blocker->ActiveSelf());

    // The count goes 1, 2, 1, so input stays blocked until the second Unblock brings it to 0.
    ui.Block();
    ui.Block();
    ui.Unblock();
    EXPECT_TRUE(ui.IsUiBlocked());
    EXPECT_TRUE(blocker->ActiveSelf());
    ui.Unblock();
    EXPECT_FALSE(ui.IsUiBlocked());
    // An unpaired Unblock never leaves a debt that would keep the next Block from releasing.
    ui.Unblock();
    ui.Block();
    ui.Unblock();
    EXPECT_FALSE(ui.IsUiBlocked());
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(Overlays, TheInputBlockerIsASwitchThatReportsEveryChange) {
    engine::SceneObject* blocker = nullptr;
    auto& input = Make<UiOverlayInputBlockerController>("Input", blocker);
    int updates = 0;
    auto heardUiBlockStatusUpdate = input.OnUiBlockStatusUpdate.Subscribe([&] { ++updates; });
    rt.Tick(16667);
    EXPECT_FALSE(input.IsUiBlocked());
    // No counting here: one Unblock undoes two Blocks. Listeners hear each call, even the second
    // Block that changes nothing, which makes three updates.
    input.Block();
    input.Block();
    input.Unblock();
    EXPECT_FALSE(input.IsUiBlocked());
    EXPECT_EQ(updates, 3);
}

TEST_F(Overlays, LoaderStartsHiddenAndTheCoverKeepsItsAuthoredState) {
    auto& o = rt.Scenes().CreateObject("Loader", &root);
    o.SetActive(false);
    auto& group = o.AddComponent<engine::CanvasGroup>();
    auto& spinner = rt.Scenes().CreateObject("Spinner", &o);
    auto& loader = o.AddComponent<UiOverlayLoaderController>();
    loader._canvasGroup = &group;
    loader._loader = &spinner;
    o.SetActive(true);
    auto& coverObject = rt.Scenes().CreateObject("Cover", &root);
    auto& coverGroup = coverObject.AddComponent<engine::CanvasGroup>();
    auto& cover = coverObject.AddComponent<UiOverlayScreenController>();
    cover._canvasGroup = &coverGroup;
    rt.Tick(16667);

    EXPECT_FALSE(loader.IsShown());
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_EQ(group.alpha, 0.f);
    // A switch as well: one Hide is enough after two Shows.
    loader.Show();
    loader.Show();
    loader.Hide();
    EXPECT_FALSE(loader.IsShown());

    // Unlike the loader, whose alpha is 0 after the first tick, the cover is left at full alpha
    // until Hide is called.
    EXPECT_EQ(coverGroup.alpha, 1.f);
    cover.Hide();
    EXPECT_EQ(coverGroup.alpha, 0.f);
}

}  // namespace
}  // namespace campfire

/*
 * Exercises a tab bar templated on an enum: taps on its buttons come out as tab values, locked
 * tabs stay silent, and one tab at a time is highlighted. The fixture fills the bar's tab list by
 * hand and subscribes to its click event, but leaves Init to each test, since that call is what
 * binds the buttons. Taps are sent straight to the button as pointer calls, with no frames run
 * between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "ui/tabs/WindowNavBar.h"

namespace campfire {
namespace {

// The values double as positions in the bar's tab list, which Tap relies on, so they must match
// the order in which SetUp adds the tabs.
enum class eTestTab { Resources = 0, Refined = 1, Items = 2 };

// Three tabs: the first has no icon, the last has a lock icon.
struct NavBar : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // Created through rt and so declared after it.
    WindowNavBar<eTestTab>& bar = rt.Scenes().CreateObject("Bar").AddComponent<WindowNavBar<eTestTab>>();
    std::vector<eTestTab> clicks;

    void SetUp() override {
        for (eTestTab t : {eTestTab::Resources, eTestTab::Refined, eTestTab::Items}) {
            auto& o = rt.Scenes().CreateObject("Tab", &bar.Object());
            WindowTabButtonElements<eTestTab> tab;
            tab.tabType = t;
            tab.button = &o.AddComponent<UIButtonComponent>();  // the default single-click strategy
            tab.select = &rt.Scenes().CreateObject("Select", &o);
            tab.text = &rt.Scenes().CreateObject("Text", &o).AddComponent<engine::Label>();
            if (t != eTestTab::Resources) tab.icon = &rt.Scenes().CreateObject("Icon", &o).AddComponent<engine::Image>();
            if (t == eTestTab::Items) tab.lockIcon = &rt.Scenes().CreateObject("Lock", &o);
            bar.tabs.push_back(tab);
        }
        // Subscribed once, so a doubled entry in clicks comes from the bar's own binding and not
        // from this listener.
        subs.push_back(bar.OnClickButton.Subscribe([this](eTestTab t) { clicks.push_back(t); }));
    }
    void Tap(eTestTab t) {
        auto* b = bar.tabs[static_cast<std::size_t>(t)].button;
        // The full press, release and click sequence of a real tap, so both the strategy and the
        // plain click get their input.
        b->OnPointerDown();
        b->OnPointerUp();
        b->OnPointerClick();
    }
};

TEST_F(NavBar, TapsRaiseTheirTabAndALockedTabTakesNone) {
    bar.Init();
    bar.SetLockedState(eTestTab::Items, true);
    EXPECT_TRUE(bar.tabs[2].lockIcon->ActiveSelf());
    Tap(eTestTab::Refined);
    Tap(eTestTab::Items);
    // Two taps, one entry: the locked Items tab raised nothing.
    EXPECT_EQ(clicks, std::vector<eTestTab>{eTestTab::Refined});
    bar.SetLockedState(eTestTab::Resources, true);  // no lock icon: never locked
    Tap(eTestTab::Resources);
    EXPECT_EQ(clicks.back(), eTestTab::Resources);
    bar.SetLockedState(eTestTab::Items, false);
    Tap(eTestTab::Items);
    EXPECT_EQ(clicks.back(), eTestTab::Items);
}

// The bar acts on the plain click: the default strategy's 125 ms hold neither delays a tab nor
// swallows a second tap.
TEST_F(NavBar, TapsActAtOnceAndASecondQuickTapIsNotLost) {
    bar.Init();
    int actions = 0;
    // Listens to the event raised by the button's strategy. No frame is ticked here, so the hold
    // cannot run out and the count stays 0 while the bar has already reported three taps.
    auto heardClicked = bar.tabs[0].button->OnClicked.Subscribe([&] { ++actions; });
    Tap(eTestTab::Resources);
    Tap(eTestTab::Refined);
    Tap(eTestTab::Resources);
    EXPECT_EQ(clicks, (std::vector<eTestTab>{eTestTab::Resources, eTestTab::Refined, eTestTab::Resources}));
    EXPECT_EQ(actions, 0) << "the strategy's own click is still held back";
}

TEST_F(NavBar, TheActiveTabIsWhiteAndSelectedTheOthersTinted) {
    bar.Init();
    bar.SetButtonActive(eTestTab::Refined);
    EXPECT_EQ(bar.tabs[1].icon->color, engine::Color::White());
    EXPECT_TRUE(bar.tabs[1].select->ActiveSelf());
    // The first tab has no icon, so its tint is checked on the text.
    EXPECT_EQ(bar.tabs[0].text->color, bar.inactiveColor);
    EXPECT_FALSE(bar.tabs[0].select->ActiveSelf());
    EXPECT_EQ(bar.tabs[2].icon->color, bar.inactiveColor);
    // A scoped enum is stored as int by default, so 9 is a valid value that matches no tab.
    bar.SetButtonActive(static_cast<eTestTab>(9));  // no such tab: all inactive
    EXPECT_FALSE(bar.tabs[1].select->ActiveSelf());
}

// Each Init adds one more binding per button, so one tap after two calls counts twice. A single
// Clear removes both, which leaves the size at 2, and the next Init binds once for a total of 3.
TEST_F(NavBar, ClearUnbindsAndInitTwiceBindsTwice) {
    bar.Init();
    bar.Init();
    Tap(eTestTab::Resources);
    EXPECT_EQ(clicks.size(), 2u);
    bar.Clear();
    Tap(eTestTab::Resources);
    EXPECT_EQ(clicks.size(), 2u);
    bar.Init();
    Tap(eTestTab::Resources);
    EXPECT_EQ(clicks.size(), 3u);
}

}  // namespace
}  // namespace campfire

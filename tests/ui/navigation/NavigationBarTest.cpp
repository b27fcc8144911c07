#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/AudioManagerView.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "ui/settings/SettingsPopupRequest.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/core/audio/AudioTestSupport.h"
#include "tests/harness/TestGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/UpgradeCampfireAlert.h"
#include "ui/buttons/UIButtonComponent.h"
#include "survivors/ui/ManagementWindow.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/navigation/UnlockNavigationBarButtonSignal.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageWindow.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {
namespace {

using testing::TestGame;
using T = eNavigationBarItemType;

struct NavigationBarGame : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});  // the tabs' tutorial gates still shut
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    engine::Runtime& rt() { return game->Game().Runtime(); }
    NavigationBar& bar() {
        auto* b = rt().Scenes().FindObjectOfType<NavigationBar>(true);
        if (!b) throw std::runtime_error("no navigation bar");
        return *b;
    }
    NavigationBarButton& tab(T type) {
        for (auto* b : bar().buttons)
            if (b && b->type == type) return *b;
        throw std::runtime_error("no tab");
    }
    // A finger on the tab's rectangle, down for one frame, through the UI event system. Returns
    // just after the release: no time for a held-back click to come.
    void touch(T type) { game->TapOn(&tab(type)); }
    // A tap on the tab's button handlers (the pipeline from the screen is the test of its own).
    void tap(T type) {
        auto* button = tab(type).button;
        ASSERT_NE(button, nullptr);
        button->OnPointerDown();
        button->OnPointerUp();
        button->OnPointerClick();
        game->Advance(0.2);
    }
    WindowsService& windows() { return game->Model<WindowsService>(); }
    StorageWindow* storage() { return dynamic_cast<StorageWindow*>(windows().FindInstance("StorageWindow")); }
    int sounds(const std::string& clip) {
        auto* view = rt().Scenes().FindObjectOfType<AudioManagerView>(true);
        int n = 0;
        for (const auto& e : test::EventsOf(rt(), view ? view->oneShotSource : nullptr)) n += e.clip == clip ? 1 : 0;
        return n;
    }
    // Up one level at a time, as the campfire upgrade does.
    void raiseCampfireTo(int level) {
        auto& facilities = game->Model<MapFacilitiesModel>();
        if (!facilities.GetFacility(eFacilityType::CampFire)) facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
        for (int i = 0; i < 10 && facilities.CampfireLevel() < level; ++i) facilities.UpgradeFacility(eFacilityType::CampFire);
        ASSERT_EQ(facilities.CampfireLevel(), level);
    }
    void unlockEverything() {
        game->Model<TutorialModel>().CompleteAllTutorials(false);
        raiseCampfireTo(3);
        game->Frame();
    }
    bool lockShown(T type) { return tab(type).lockIcon->ActiveSelf(); }
};

// A fresh game: survivors and tutorials are still ahead, so every gated tab is locked, shows
// its lock and, when tapped, says why; nothing opens.
TEST_F(NavigationBarGame, OnAFreshGameTheGatedTabsAreLockedAndSayWhy) {
    ASSERT_EQ(bar().buttons.size(), 7u);
    for (T type : {T::Storage, T::Refinery, T::CraftUpgrades, T::Pickaxe, T::Equipment, T::Shop}) {
        SCOPED_TRACE(EnumInfo<T>::NameOf(type));
        EXPECT_TRUE(tab(type).IsLocked());
        EXPECT_TRUE(lockShown(type));
        EXPECT_FALSE(tab(type).inactiveElements->ActiveSelf());
    }
    EXPECT_FALSE(tab(T::Assigment).IsLocked());
    EXPECT_FALSE(lockShown(T::Assigment));

    auto& alerts = game->Model<AlertsModel>();
    struct Case {
        T type;
        bool campfireAlert;
        const char* shown;
    };
    for (const Case c : {Case{T::Storage, false, "KEEP PROGRESSING TO UNLOCK"}, Case{T::Refinery, false, "CRAFT REFINERY TO UNLOCK"},
                         Case{T::CraftUpgrades, false, "KEEP PROGRESSING TO UNLOCK"}, Case{T::Shop, false, "KEEP PROGRESSING TO UNLOCK"},
                         Case{T::Equipment, true, "LVL 3"}, Case{T::Pickaxe, true, "LVL 3"}}) {
        SCOPED_TRACE(EnumInfo<T>::NameOf(c.type));
        tap(c.type);
        if (c.campfireAlert) {
            auto* alert = dynamic_cast<UpgradeCampfireAlert*>(alerts.Find(typeid(UpgradeCampfireAlertRequest)));
            ASSERT_NE(alert, nullptr);
            EXPECT_TRUE(alerts.IsOnScreen(typeid(UpgradeCampfireAlertRequest)));
            EXPECT_EQ(alert->_levelLabel->text, c.shown);
        } else {
            auto* alert = dynamic_cast<CustomTextAlert*>(alerts.Find(typeid(CustomTextAlertRequest)));
            ASSERT_NE(alert, nullptr);
            EXPECT_TRUE(alerts.IsOnScreen(typeid(CustomTextAlertRequest)));
            EXPECT_EQ(alert->_textLabel->text, c.shown);
        }
        EXPECT_EQ(bar().CurrentActiveButton(), nullptr);
        EXPECT_FALSE(windows().IsAnyWindowOpened());
    }
    EXPECT_FALSE(game->Model<PickaxeModel>().IsPickaxeActive());

    // The survivors' tab is open from the start: it opens the management window and lights up.
    tap(T::Assigment);
    EXPECT_TRUE(windows().IsWindowOpened<ManagementWindow>());
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Assigment));
    EXPECT_TRUE(tab(T::Assigment).IsActiveLook());
}

TEST_F(NavigationBarGame, EachUnlockOpensItsOwnTabsOnly) {
    game->Signal<UnlockNavigationBarButtonSignal>(T::Shop);
    EXPECT_FALSE(tab(T::Shop).IsLocked());
    EXPECT_FALSE(lockShown(T::Shop));
    EXPECT_TRUE(tab(T::Shop).inactiveElements->ActiveSelf());  // unlocked into its idle look
    EXPECT_TRUE(tab(T::Storage).IsLocked());

    game->Model<TutorialModel>().CompleteAllTutorials(false);
    for (T type : {T::Storage, T::CraftUpgrades, T::Shop}) EXPECT_FALSE(tab(type).IsLocked()) << EnumInfo<T>::NameOf(type);
    for (T type : {T::Refinery, T::Pickaxe, T::Equipment}) EXPECT_TRUE(tab(type).IsLocked()) << EnumInfo<T>::NameOf(type);

    game->Model<ResourcesCraftingModel>().UnlockFeature(eCraftingType::Refined);
    EXPECT_FALSE(tab(T::Refinery).IsLocked());

    // Only reaching the unlock level opens the expedition and the gear.
    raiseCampfireTo(2);
    EXPECT_TRUE(tab(T::Pickaxe).IsLocked());
    EXPECT_TRUE(tab(T::Equipment).IsLocked());
    raiseCampfireTo(3);
    EXPECT_FALSE(tab(T::Pickaxe).IsLocked());
    EXPECT_FALSE(tab(T::Equipment).IsLocked());
}

// A tap opens the tab's window with animation; a second tap closes it with animation and the
// close sound; tapping another tab while one is open closes it at once, silently.
TEST_F(NavigationBarGame, ASecondTapClosesAndSwitchingTabsSwapsWithoutAnimation) {
    unlockEverything();
    tap(T::Storage);
    game->Advance(1.0);
    ASSERT_NE(storage(), nullptr);
    EXPECT_TRUE(windows().IsWindowOpened<StorageWindow>());
    EXPECT_TRUE(storage()->RequestArgs->ShowWithAnimation);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));
    EXPECT_TRUE(tab(T::Storage).IsActiveLook());
    EXPECT_TRUE(tab(T::Storage).closeIcon->ActiveSelf());
    EXPECT_FALSE(tab(T::Storage).inactiveElements->ActiveSelf());

    tap(T::Storage);
    EXPECT_FALSE(storage()->RequestArgs->HideInstantly);
    EXPECT_TRUE(storage()->RequestArgs->PlayCloseSound);
    game->Advance(1.0);
    EXPECT_FALSE(windows().IsAnyWindowOpened());
    EXPECT_EQ(bar().CurrentActiveButton(), nullptr);
    EXPECT_FALSE(tab(T::Storage).IsActiveLook());
    EXPECT_FALSE(tab(T::Storage).closeIcon->ActiveSelf());

    tap(T::Storage);
    game->Advance(1.0);
    const int opens = sounds("OpenWindow.ogg"), closes = sounds("CloseWindow.ogg");
    tap(T::Pickaxe);
    EXPECT_TRUE(storage()->RequestArgs->HideInstantly);
    EXPECT_FALSE(storage()->RequestArgs->PlayCloseSound);
    game->Advance(0.5);
    EXPECT_FALSE(windows().IsAnyWindowOpened());
    EXPECT_TRUE(game->Model<PickaxeModel>().IsPickaxeActive());
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Pickaxe));
    EXPECT_FALSE(tab(T::Storage).IsActiveLook());
    EXPECT_EQ(sounds("OpenWindow.ogg"), opens + 1);
    EXPECT_EQ(sounds("CloseWindow.ogg"), closes);

    tap(T::Pickaxe);
    EXPECT_FALSE(game->Model<PickaxeModel>().IsPickaxeActive());
    EXPECT_EQ(bar().CurrentActiveButton(), nullptr);
    EXPECT_EQ(sounds("CloseWindow.ogg"), closes + 1);

    // Leaving the expedition for another tab is silent; that tab opens with animation.
    tap(T::Pickaxe);
    const int closesBefore = sounds("CloseWindow.ogg");
    tap(T::Storage);
    game->Advance(1.0);
    EXPECT_FALSE(game->Model<PickaxeModel>().IsPickaxeActive());
    EXPECT_EQ(sounds("CloseWindow.ogg"), closesBefore);
    EXPECT_TRUE(windows().IsWindowOpened<StorageWindow>());
    EXPECT_TRUE(storage()->RequestArgs->ShowWithAnimation);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));
}

// From a screen touch through the UI event system, the tab acts in the frame of the release, and a
// second tap right after (two frames later, well inside the button's 125 ms) is not lost.
TEST_F(NavigationBarGame, ATouchOnATabActsAtOnceAndAQuickSecondTouchCounts) {
    unlockEverything();
    game->Advance(0.5);
    touch(T::Pickaxe);
    EXPECT_TRUE(game->Model<PickaxeModel>().IsPickaxeActive());
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Pickaxe));
    touch(T::Pickaxe);
    EXPECT_FALSE(game->Model<PickaxeModel>().IsPickaxeActive()) << "the second tap left the expedition";
    EXPECT_EQ(bar().CurrentActiveButton(), nullptr);

    touch(T::Storage);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));
    EXPECT_TRUE(windows().IsWindowOpened<StorageWindow>());
}

// The shipped bar stays where it is while input is blocked: the tutorials lift a block and point
// the hand at one of its tabs in the same frame, and the hand is placed once.
TEST_F(NavigationBarGame, TheBarStaysOnTheScreenWhileInputIsBlocked) {
    auto* rect = bar().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    auto& blocker = game->Model<UiOverlayInputBlockerController>();
    const glm::vec2 before = rect->anchoredPosition;
    blocker.Block();
    game->Advance(0.3);
    EXPECT_EQ(rect->anchoredPosition, before);
    blocker.Unblock();
    EXPECT_EQ(rect->anchoredPosition, before);
}

// A tab window opened from the map highlights its tab; closed by its own button, every tab is
// idle again. Popups leave the bar alone.
TEST_F(NavigationBarGame, WindowsOpenedElsewhereMoveTheHighlight) {
    unlockEverything();
    windows().RequestWindow(std::make_shared<StorageWindowRequest>());
    game->Advance(1.0);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));
    EXPECT_TRUE(tab(T::Storage).IsActiveLook());

    windows().RequestWindow(std::make_shared<SettingsPopupRequest>());
    game->Advance(1.0);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));
    windows().CloseActiveWindowsByType(eWindowType::Popup, true, true);
    game->Advance(0.5);
    EXPECT_EQ(bar().CurrentActiveButton(), &tab(T::Storage));

    ASSERT_NE(storage()->closeButton, nullptr);
    storage()->closeButton->OnClicked.Raise();
    game->Advance(1.0);
    EXPECT_FALSE(windows().IsAnyWindowOpened());
    EXPECT_EQ(bar().CurrentActiveButton(), nullptr);
    for (auto* b : bar().buttons) EXPECT_FALSE(b->IsActiveLook()) << EnumInfo<T>::NameOf(b->type);
}

// At the reference width of 540 px each tab's name stands inside its own tab, so no two names run
// together ("UPGRADESSURVIVORS").
TEST_F(NavigationBarGame, EveryTabsNameFitsItsTabAtTheReferenceWidth) {
    engine::render::Font font;
    ASSERT_TRUE(font.Load(engine::render::Font::Locate(rt().GetAssets().Root(), "DejaVuSans.ttf")));
    game->Layout();
    const auto& screen = rt().UiEvents().Screen();
    ASSERT_EQ(bar().buttons.size(), 7u);
    float right = 0.f;
    for (auto* b : bar().buttons) {
        SCOPED_TRACE(EnumInfo<T>::NameOf(b->type));
        engine::SceneObject* name = b->Object().Find("Label");
        ASSERT_NE(name, nullptr);
        auto* label = name->GetComponent<engine::Label>();
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text.empty());
        engine::UiNode tabNode, labelNode;
        ASSERT_TRUE(engine::UiWalker::Locate(b->Object(), screen, tabNode));
        ASSERT_TRUE(engine::UiWalker::Locate(*name, screen, labelNode));
        const auto tabRect = tabNode.toScreen.Bounds(tabNode.rect);
        const auto labelRect = labelNode.toScreen.Bounds(labelNode.rect);
        const float width = engine::render::DrawList::MeasureText(font, label->text, label->fontSize).x * labelRect.w / labelNode.rect.w;
        // Centred in the label's box, which is the tab's width.
        const float centre = labelRect.x + labelRect.w * 0.5f;
        EXPECT_GE(centre - width * 0.5f, tabRect.x) << label->text << " is " << width << " px wide in a tab of " << tabRect.w;
        EXPECT_LE(centre + width * 0.5f, tabRect.x + tabRect.w) << label->text << " is " << width << " px wide in a tab of " << tabRect.w;
        EXPECT_GE(tabRect.x, right) << "the tabs stand side by side";
        right = tabRect.x + tabRect.w;
    }
    EXPECT_LE(right, 540.f);
}

}  // namespace
}  // namespace campfire

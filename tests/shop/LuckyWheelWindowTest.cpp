#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "shop/wheel/ui/LuckyWheelButton.h"
#include "shop/wheel/ui/LuckyWheelSlot.h"
#include "shop/wheel/ui/LuckyWheelWindow.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/IPickaxeMode.h"
#include "world/storage/StorageModel.h"
#include "ui/windows/WindowsService.h"

namespace campfire {
namespace {

using testing::TestGame;

struct Wheel {
    std::unique_ptr<TestGame> game;
    explicit Wheel(TestGame::Options options = {}) : game(TestGame::BootOnTheIsland(std::move(options))) {}
    RewardedLuckyWheelModel& model() { return game->Model<RewardedLuckyWheelModel>(); }
    LuckyWheelButton* button() { return game->Game().Runtime().Scenes().FindObjectOfType<LuckyWheelButton>(true); }
    LuckyWheelWindow* window() { return game->Game().Runtime().Scenes().FindObjectOfType<LuckyWheelWindow>(true); }
    bool open() { return game->Model<WindowsService>().IsWindowOpened<LuckyWheelWindow>(); }
    // By the HUD's button, as the player does.
    LuckyWheelWindow& Open() {
        game->TapOn(button()->_button, 0.6);
        EXPECT_TRUE(open());
        return *window();
    }
    // The middle of an element where the player sees it.
    glm::vec2 Centre(engine::SceneObject& o) {
        game->Layout();
        engine::UiNode node;
        if (!engine::UiWalker::Locate(o, game->Game().Runtime().UiEvents().Screen(), node)) return {-1.f, -1.f};
        const auto r = node.toScreen.Bounds(node.rect);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
};

float Wrapped(float degrees) {
    const float w = std::fmod(degrees, 360.f);
    return w < 0.f ? w + 360.f : w;
}

// The reward is drawn first; the wheel turns 1440 degrees less a spread of up to 120 more than
// it needs, eases out cubically over 3 s of game time, and rests with the drawn slot at
// 360 / n x index, under the pointer; the reward and the spin are taken then, once.
TEST(LuckyWheelWindow, ASpinEasesOutOntoTheDrawnSlotUnderThePointer) {
    Wheel w;
    ASSERT_TRUE(w.button()->_buttonHolder->ActiveSelf()) << "open once the gacha tutorial is done";
    LuckyWheelWindow& win = w.Open();
    EXPECT_EQ(win._spinsCount->text, "SPIN 3/3");
    EXPECT_TRUE(win._spinFree->Object().ActiveSelf());
    EXPECT_FALSE(win._spinRV->Object().ActiveSelf());
    const int n = static_cast<int>(win._slots.size());
    ASSERT_EQ(n, 8);

    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        const float restingAt = win.WheelAngle();
        const std::size_t index = win.TargetIndex();
        const float turn = win.TargetRotation().z - win.StartRotation().z - restingAt;
        EXPECT_NEAR(win.TargetRotation().z, 360.f / n * index, 1e-3);
        EXPECT_GE(turn, 1440.f - 120.f - 1e-3);
        EXPECT_LE(turn, 1440.f + 120.f + 1e-3);
        const int spins = w.model().AvailableSpins();
        // The buttons act 0.125 s after the tap.
        if (spin == 0) {
            w.game->TapOn(win._spinFree, 0.2);
        } else {
            ASSERT_TRUE(win._spinRV->Object().ActiveSelf()) << "the free spin is used";
            ASSERT_TRUE(win._spinRV->IsInteractable());
            w.game->Model<StorageModel>().Add(eStorageItem::AdTicket, 1.0);  // offline here: a ticket stands in
            w.game->TapOn(win._spinRV, 0.2);
        }
        ASSERT_TRUE(win.SpinActive());
        const glm::vec3 from = win.StartRotation(), to = win.TargetRotation();
        w.game->Advance(1.0);
        EXPECT_TRUE(win.SpinActive());
        EXPECT_FALSE(win._spinFree->IsInteractable() && win._spinFree->Object().ActiveSelf());
        EXPECT_EQ(w.model().AvailableSpins(), spins) << "nothing granted mid-spin";
        w.game->Advance(2.2);
        EXPECT_FALSE(win.SpinActive());
        EXPECT_EQ(w.model().AvailableSpins(), spins - 1);
        EXPECT_NEAR(win.WheelAngle(), Wrapped(to.z), 0.05f) << "from " << from.z;
        EXPECT_EQ(win._spinsCount->text, "SPIN " + std::to_string(spins - 1) + "/3");
        const glm::vec2 slot = w.Centre(win._slots[index]->Object());
        // The wheel's frame does not turn: its middle is where the hub should be.
        const glm::vec2 hub = w.Centre(*win._wheelOrigin->Parent());
        EXPECT_NEAR(slot.x, hub.x, 1.f) << "the drawn slot straight above the hub, under the pointer";
        EXPECT_LT(slot.y, hub.y - 100.f);
    }
}

// The angle mid-spin, at a few moments of the 3 s: start + (target - start) x ((p - 1)^3 + 1),
// p the share of the spin's time gone.
TEST(LuckyWheelWindow, MidSpinTheWheelFollowsTheCubicEaseOut) {
    Wheel w;
    LuckyWheelWindow& win = w.Open();
    const glm::vec3 from = win.StartRotation(), to = win.TargetRotation();
    w.game->TapOn(win._spinFree, 0.2);
    ASSERT_TRUE(win.SpinActive());
    const float left = win.TimeLeft();
    EXPECT_LT(left, 3.f);
    double gone = 0.0;
    for (const double after : {0.5, 1.5, 2.5}) {
        SCOPED_TRACE(after);
        w.game->Advance(after - gone);
        gone = after;
        ASSERT_TRUE(win.SpinActive());
        EXPECT_NEAR(win.TimeLeft(), left - after, 1.5f / 60.f) << "on the game's clock";
        const float p = 1.f - win.TimeLeft() / 3.f;
        const float expected = from.z + (to.z - from.z) * (std::pow(p - 1.f, 3.f) + 1.f);
        EXPECT_NEAR(Wrapped(win.WheelAngle() - Wrapped(expected) + 180.f), 180.f, 0.05f);
    }
}

// A wheel with fewer rewards than slots hides the rest and says so; a box slot shows the box its
// spin opens, one of them whatever the amount, and the spin lands there and opens it.
TEST(LuckyWheelWindow, AShortWheelHidesItsSurplusSlotsAndABoxSlotShowsWhatItsSpinOpens) {
    TestGame::Options options;
    options.contentOverlay = CAMPFIRE_TEST_DATA_DIR "/OneBoxWheelContent";
    testsupport::ExpectLog("WHEEL :: 1 rewards for 8 slots; 1 shown");
    Wheel w(options);
    LuckyWheelWindow& win = w.Open();
    ASSERT_EQ(win._slots.size(), 8u);
    EXPECT_TRUE(win._slots[0]->Object().ActiveSelf());
    for (std::size_t i = 1; i < win._slots.size(); ++i) EXPECT_FALSE(win._slots[i]->Object().ActiveSelf()) << i;
    EXPECT_EQ(win._slots[0]->_icon->sprite, "Icons/Shop/box_bagpack");
    EXPECT_EQ(win._slots[0]->_count->text, "x1") << "one box opens, not the configured 3";
    w.game->TapOn(win._spinFree, 0.2);
    w.game->Advance(3.2);
    EXPECT_NEAR(win.WheelAngle(), 0.f, 0.05f);
    EXPECT_TRUE(w.game->Model<WindowsService>().IsWindowOpened<GachaLootBoxWindow>()) << "the box opens";
}

// Closing mid-spin grants the reward and takes the spin at once, exactly once.
TEST(LuckyWheelWindow, ClosingMidSpinGrantsOnce) {
    Wheel w;
    LuckyWheelWindow& win = w.Open();
    w.game->TapOn(win._spinFree, 0.2);
    w.game->Advance(1.0);
    ASSERT_TRUE(win.GettingReward());
    w.game->TapOn(win._close, 0.6);
    EXPECT_FALSE(w.open());
    EXPECT_FALSE(win.GettingReward());
    EXPECT_EQ(w.model().AvailableSpins(), 2);
    w.game->Advance(3.0);
    EXPECT_EQ(w.model().AvailableSpins(), 2) << "the stopped spin grants nothing more";
}

// Slot looks: soft coins in the idle format, other currencies "x" and the amount; each slot's
// blink plays 0.1 s after the one before.
TEST(LuckyWheelWindow, SlotsShowTheirRewardsAndBlinkInTurn) {
    Wheel w;
    LuckyWheelWindow& win = w.Open();
    const auto& rewards = win.Rewards().Rewards;
    ASSERT_EQ(rewards.size(), win._slots.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& r = rewards[i];
        const std::string& count = win._slots[i]->_count->text;
        if (r.RewardClass == eRewardClass::Currency && r.StorageItem == eStorageItem::Soft) {
            EXPECT_NE(count.front(), 'x');
        } else {
            EXPECT_EQ(count.front(), 'x');
        }
        EXPECT_FALSE(win._slots[i]->_icon->sprite.empty()) << "every slot has its picture";
    }
    // The blinks run in slot order, one every 0.1 s: the pending ones are a tail of the row, and
    // 0.1 s later exactly one more has played.
    std::size_t first = 0;
    while (first < win._slots.size() && !win._slots[first]->BlinkPending()) ++first;
    ASSERT_GT(first, 0u) << "the first slot blinks at once";
    ASSERT_LT(first, win._slots.size() - 1) << "the last ones still wait";
    for (std::size_t i = first; i < win._slots.size(); ++i) EXPECT_TRUE(win._slots[i]->BlinkPending()) << i;
    w.game->Advance(0.1);
    EXPECT_FALSE(win._slots[first]->BlinkPending());
    EXPECT_TRUE(win._slots[first + 1]->BlinkPending());
}

// The button hides during the expedition and shows its mark while spins are in stock.
TEST(LuckyWheelWindow, TheHudButtonHidesDuringTheExpeditionAndMarksAStock) {
    Wheel w;
    LuckyWheelButton& b = *w.button();
    EXPECT_TRUE(b._notification->ActiveSelf());
    for (int i = 0; i < 3; ++i) w.model().TakeSpin();
    EXPECT_FALSE(b._notification->ActiveSelf()) << "no spin left";
    w.game->Model<IPickaxeMode>().SwitchToPickaxeMode();
    for (int i = 0; i < 600 && !w.game->Model<PickaxeModel>().IsPickaxeActive(); ++i) w.game->Frame();
    EXPECT_FALSE(b._buttonHolder->ActiveSelf());
    w.game->Model<IPickaxeMode>().SwitchToIdleMode();
    for (int i = 0; i < 600 && w.game->Model<PickaxeModel>().IsPickaxeActive(); ++i) w.game->Frame();
    EXPECT_TRUE(b._buttonHolder->ActiveSelf());
}

}  // namespace
}  // namespace campfire

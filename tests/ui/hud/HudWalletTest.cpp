#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "ui/hud/DataBinder_Med_FluidNumbers.h"
#include "ui/hud/DataBinder_Med_IdleTimer.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "ui/hud/HUDParticleAnimations.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "ui/hud/TopHUD.h"
#include "ui/hud/WalletHud.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using testing::TestGame;

struct HudWallet : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = TestGame::Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    engine::SceneManager& scenes() { return game->Game().Runtime().Scenes(); }
    WalletHud& wallet() { return *scenes().FindObjectOfType<WalletHud>(true); }
    TopHUD& bar() { return *scenes().FindObjectOfType<TopHUD>(true); }
    HUDParticleAnimations& effect() { return *scenes().FindObjectOfType<HUDParticleAnimations>(true); }
    // The item a reward of that kind flies to now.
    HUDParticleAnimationItem* target(eParticleAnimationType kind) {
        game->Model<ShowHUDParticleAnimationSignal>().Dispatch(
            HUDParticleAnimationParameters(kind, glm::vec3(270.f, 480.f, 0.f), 1, 0.f, 0.0, true, eResourceItem::Undefined, nullptr));
        return effect().CurrentItem();
    }
    void touch(engine::input::PointerEvent::Phase phase) {
        game->Game().Runtime().Input().Push(engine::input::PointerEvent{phase, 0, 60, 520});
        game->Frame();
    }
};

// Until the expedition is open the bar shows the ad tickets and the wallet the picks; while it
// is played the two swap, and each reward flies to the counter that is visible.
TEST_F(HudWallet, ThePickaxeAndTicketCountersSwapWithTheExpeditionAndTakeTheirRewards) {
    ASSERT_NE(bar().pickaxeItem, nullptr);
    ASSERT_NE(bar().adTicketsItem, nullptr);
    EXPECT_TRUE(bar().adTicketsItem->ActiveSelf());
    EXPECT_FALSE(bar().pickaxeItem->ActiveSelf());
    EXPECT_TRUE(wallet().pickaxeItem->ActiveSelf());
    EXPECT_FALSE(wallet().adTicketItem->ActiveSelf());
    EXPECT_EQ(&target(eParticleAnimationType::PickaxeCurrency)->Object(), wallet().pickaxeAnimations);
    EXPECT_EQ(&target(eParticleAnimationType::AdTicketCurrency)->Object(), bar().adTicketsItem);

    // Locked, the expedition changes nothing.
    game->Model<PickaxeModel>().EnterPickaxeMode();
    EXPECT_FALSE(bar().pickaxeItem->ActiveSelf());
    game->Model<PickaxeModel>().ExitPickaxeMode();

    auto& facilities = game->Model<MapFacilitiesModel>();
    if (!facilities.GetFacility(eFacilityType::CampFire)) facilities.RegisterFacility(eFacilityType::CampFire, nullptr);
    for (int i = 0; i < 10 && facilities.CampfireLevel() < 3; ++i) facilities.UpgradeFacility(eFacilityType::CampFire);
    ASSERT_EQ(facilities.CampfireLevel(), 3);
    EXPECT_TRUE(bar().adTicketsItem->ActiveSelf());

    game->Model<PickaxeModel>().EnterPickaxeMode();
    EXPECT_TRUE(bar().pickaxeItem->ActiveSelf());
    EXPECT_FALSE(bar().adTicketsItem->ActiveSelf());
    EXPECT_FALSE(wallet().pickaxeItem->ActiveSelf());
    EXPECT_TRUE(wallet().adTicketItem->ActiveSelf());
    EXPECT_EQ(&target(eParticleAnimationType::PickaxeCurrency)->Object(), bar().pickaxeItem);
    EXPECT_EQ(&target(eParticleAnimationType::AdTicketCurrency)->Object(), wallet().adTicketAnimations);

    game->Model<PickaxeModel>().ExitPickaxeMode();
    EXPECT_TRUE(bar().adTicketsItem->ActiveSelf());
    EXPECT_TRUE(wallet().pickaxeItem->ActiveSelf());
}

// Any new touch closes the open panel; the tap that closed it does not reopen it through the
// button, the next tap on the button does. The touch held while it opened does not close it.
TEST_F(HudWallet, AnyTouchClosesThePanelButNotTheTouchThatOpenedIt) {
    using Phase = engine::input::PointerEvent::Phase;
    auto& w = wallet();
    EXPECT_FALSE(w.panel->ActiveSelf());
    w.OnButtonClick();
    EXPECT_TRUE(w.IsPanelActive());
    EXPECT_TRUE(w.arrowDown->ActiveSelf());
    EXPECT_FALSE(w.arrowUp->ActiveSelf());
    game->Advance(0.4);
    EXPECT_FLOAT_EQ(w.panelTransform->GetTransform().LocalScale().x, 1.f);

    touch(Phase::Down);
    EXPECT_FALSE(w.IsPanelActive());
    w.OnButtonClick();  // the closing tap landed on the button
    EXPECT_FALSE(w.IsPanelActive());
    touch(Phase::Up);
    game->Advance(0.3);
    EXPECT_FALSE(w.panel->ActiveSelf());
    EXPECT_TRUE(w.arrowUp->ActiveSelf());

    touch(Phase::Down);
    w.OnButtonClick();  // opened while the finger is still down
    game->Advance(0.1);
    EXPECT_TRUE(w.IsPanelActive());
    touch(Phase::Up);
    EXPECT_TRUE(w.IsPanelActive());
    touch(Phase::Down);
    EXPECT_FALSE(w.IsPanelActive());
    touch(Phase::Up);
}

TEST_F(HudWallet, TheTimerTextIsWrittenOncePerWholeSecondAndPlainNumbersCountInFull) {
    auto& host = scenes().CreateObject("Timer");
    auto& label = host.AddComponent<engine::Label>();
    auto& timer = host.AddComponent<DataBinder_Med_IdleTimer>();
    game->Frame();
    label.text = "authored";
    timer.SetTimeInput(0.f);
    EXPECT_EQ(label.text, "authored");
    timer.SetTimeInput(10.2f);
    EXPECT_EQ(label.text, "00:10");
    label.text = "kept";
    timer.SetTimeInput(10.1f);
    EXPECT_EQ(label.text, "kept");
    timer.SetTimeInput(9.9f);
    EXPECT_EQ(label.text, "00:10");

    auto& numberHost = scenes().CreateObject("Number");
    auto& numberLabel = numberHost.AddComponent<engine::Label>();
    auto& number = numberHost.AddComponent<DataBinder_Med_FluidNumbers>();
    game->Frame();
    number.SetCurrencyInput(12500);
    EXPECT_EQ(numberLabel.text, "12.5K");  // the first value in the idle format
    number.SetCurrencyInput(12750);
    game->Advance(0.6);
    EXPECT_EQ(numberLabel.text, "12750");
    // No shortcut while hidden: it counts.
    numberHost.SetActive(false);
    number.SetCurrencyInput(13000);
    EXPECT_TRUE(number.IsCounting());
}

}  // namespace
}  // namespace campfire

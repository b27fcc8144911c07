#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/WorldCanvasProjection.h"
#include "tests/harness/TestGame.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "ui/hud/HUDParticleAnimations.h"
#include "ui/hud/HUDParticleSystem.h"
#include "ui/hud/SettingsButton.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/windows/WindowsService.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "ui/hud/UIParticlesToTarget.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"
#include "world/hud/MoneyHUD.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/AddCurrencySignal.h"
#include "world/selling/SellResourceSignal.h"

namespace campfire {
namespace {

using testing::TestGame;

struct Hud : ::testing::Test {
    std::unique_ptr<TestGame> game;
    void SetUp() override {
        game = TestGame::Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    engine::SceneManager& scenes() { return game->Game().Runtime().Scenes(); }
    template <class T>
    std::vector<T*> all() {
        return scenes().FindObjectsOfType<T>(true);
    }
    MoneyHUD& counter(eStorageItem currency) {
        for (auto* c : all<MoneyHUD>())
            if (c->_currrencyType == currency) return *c;
        throw std::runtime_error("no counter");
    }
    std::string shown(eStorageItem currency) { return counter(currency)._moneyInput->_targetField->text; }
    HUDParticleAnimationItem& item(eParticleAnimationType type) {
        for (auto* i : all<HUDParticleAnimationItem>())
            if (i->animationType == type) return *i;
        throw std::runtime_error("no item");
    }
    StorageModel& wallet() { return game->Model<StorageModel>(); }
};

TEST(UIParticlesToTarget, ThePullGrowsAsTheFifthPowerAndLandsOnTheTarget) {
    const glm::vec3 from(0.f), to(100.f, -50.f, 0.f);
    struct Case {
        float t, weight;
    };
    for (const Case c : {Case{0.f, 0.f}, Case{0.5f, 0.03125f}, Case{0.8f, 0.32768f}, Case{1.f, 1.f}, Case{1.5f, 1.f},
                         Case{-1.f, 0.f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(UIParticlesToTarget::Weight(c.t), c.weight, 1e-6);
        EXPECT_NEAR(UIParticlesToTarget::Home(from, to, c.t).x, 100.f * c.weight, 1e-4);
    }
}

TEST_F(Hud, CountersShowTheWalletInTheIdleFormatAndAnUnknownCurrencyStaysEmpty) {
    EXPECT_EQ(shown(eStorageItem::Soft), "0");
    wallet().Add(eStorageItem::Soft, 12500);
    game->Advance(0.6);
    EXPECT_EQ(shown(eStorageItem::Soft), "12.5K");
    EXPECT_EQ(shown(eStorageItem::Hard), "0");

    auto& host = scenes().CreateObject("StrangeCounter");
    host.SetActive(false);
    auto& label = host.AddComponent<engine::Label>();
    label.text = "-";
    auto& text = host.AddComponent<DataBinder_Med_IdleCurrency>();
    auto& strange = host.AddComponent<MoneyHUD>();
    strange._currrencyType = static_cast<eStorageItem>(42);
    strange._moneyInput = &text;
    host.SetActive(true);
    wallet().Add(eStorageItem::Soft, 5);
    strange.CheckMoney();
    game->Advance(0.6);
    EXPECT_TRUE(game->Logged("HUD :: the counter StrangeCounter shows an unknown currency (42)"));
    EXPECT_EQ(label.text, "-");
    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 12505);
}

// A new value while counting restarts from the value on screen; a hidden counter shows the new
// value at once; the count runs on real time (the game's time scale does not slow it).
TEST_F(Hud, TheCountingTextRestartsFromTheShownValueAndSkipsCountingWhileHidden) {
    auto& host = scenes().CreateObject("Counter");
    auto& label = host.AddComponent<engine::Label>();
    auto& text = host.AddComponent<DataBinder_Med_IdleCurrency>();
    game->Frame();
    text.SetCurrencyInput(100);
    EXPECT_EQ(label.text, "100");
    text.SetCurrencyInput(200);
    game->Advance(0.25);
    const double midway = text.CurrentValue();
    EXPECT_GT(midway, 150);  // ease-out squared: past half way at half time
    EXPECT_LT(midway, 200);
    text.SetCurrencyInput(1000);
    game->Frame();
    EXPECT_GE(text.CurrentValue(), midway);
    EXPECT_LT(text.CurrentValue(), 300);
    game->Advance(0.55);
    EXPECT_EQ(text.CurrentValue(), 1000);
    EXPECT_EQ(label.text, "1K");
    host.SetActive(false);
    text.SetCurrencyInput(2500);
    EXPECT_EQ(label.text, "2.5K");
    EXPECT_FALSE(text.IsCounting());
}

TEST_F(Hud, TheSettingsButtonOpensTheSettingsPopup) {
    auto buttons = all<SettingsButton>();
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->button->OnClicked.Raise();
    game->Advance(1.0);
    EXPECT_TRUE(game->Model<WindowsService>().IsWindowOpened<SettingsPopup>());
}

// A sale: coins in the wallet at once, the counter still at its old value until the first coin
// lands (lifetime L after the sale), then it counts up for 0.5 s of real time with one punch
// every 0.15 s.
TEST_F(Hud, ASaleFliesCoinsThatLandAfterTheirLifetimeAndTheCounterCountsUp) {
    auto& resources = game->Model<ResourcesModel>();
    resources.AddResource(eResourceItem::Wood, 100, false);
    wallet().Add(eStorageItem::Soft, 10);
    game->Advance(0.1);
    auto& coins = item(eParticleAnimationType::SoftCurrency);
    const float lifetime = coins.lifetime;
    const int punches = coins.PunchCount();
    Resource* wood = resources.GetResource(eResourceItem::Wood);
    game->Signal<SellResourceSignal>(SellResourceData{wood->ResourceType(), 100, 100, {}});
    EXPECT_EQ(wallet().Count(eStorageItem::Soft), 110);  // credited before any coin flies
    EXPECT_EQ(coins.LiveParticles(), 1);
    game->Advance(0.16);
    EXPECT_EQ(coins.LiveParticles(), 2);
    game->Advance(lifetime - 0.2);
    EXPECT_EQ(shown(eStorageItem::Soft), "10");
    EXPECT_EQ(coins.PunchCount(), punches);
    game->Advance(0.1);
    EXPECT_EQ(coins.PunchCount(), punches + 1);
    auto* text = counter(eStorageItem::Soft)._moneyInput;
    EXPECT_TRUE(text->IsCounting());
    EXPECT_GT(text->CurrentValue(), 10);
    EXPECT_LT(text->CurrentValue(), 110);
    game->Advance(0.6);
    EXPECT_EQ(coins.PunchCount(), punches + 4);
    EXPECT_EQ(shown(eStorageItem::Soft), "110");
    EXPECT_EQ(coins.LiveParticles(), 0);
}

// The coins of a sale fly in the counter's one particle system: no object per coin, drawn by
// the canvas as one quad each on the holder, and homing into the icon.
TEST_F(Hud, FlyingCoinsAreParticlesOfOneSystemDrawnOnTheCanvasWithoutObjects) {
    auto& coins = item(eParticleAnimationType::SoftCurrency);
    auto& holder = coins.particles ? coins.particles->Object() : coins.Object();
    auto objects = [&] {
        std::size_t n = 0;
        for (auto* s : scenes().AllScenes())
            for (std::size_t i = 0; i < s->RootCount(); ++i) {
                std::vector<engine::RectTransform*> rects;
                s->Root(i).GetComponentsInChildren<engine::RectTransform>(rects, true);
                n += rects.size();
            }
        return n;
    };
    auto vertices = [&] {
        engine::render::DrawList list;
        engine::CanvasRenderer::Draw(scenes(), list, nullptr, 540.f, 960.f);
        return list.Vertices().size();
    };
    game->Advance(0.1);
    const std::size_t before = objects(), children = holder.ChildCount();
    auto& resources = game->Model<ResourcesModel>();
    resources.AddResource(eResourceItem::Wood, 100, false);
    game->Signal<SellResourceSignal>(SellResourceData{eResourceItem::Wood, 100, 100, {}});
    game->Advance(0.5);
    ASSERT_EQ(coins.LiveParticles(), 4);
    auto* system = holder.GetComponent<HUDParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Alive(), 4);
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(holder.ChildCount(), children);
    // The same frame drawn with and without the system: one quad per coin.
    const std::size_t with = vertices();
    system->SetEnabled(false);
    const std::size_t without = vertices();
    system->SetEnabled(true);
    EXPECT_EQ(with, without + 4 * 4);

    // The first coin is pulled ever harder into the icon's centre until its life ends.
    const auto icon = coins.punchTransform->WorldRect();
    const glm::vec2 centre{icon.x + icon.w * 0.5f, icon.y + icon.h * 0.5f};
    auto distance = [&] { return glm::distance(glm::vec2(system->Particles().front().position), centre); };
    float midway = -1.f, last = -1.f;
    for (int i = 0; i < 120 && system->Alive() == 4; ++i) {
        if (midway < 0.f && system->Particles().front().age >= coins.lifetime * 0.5f) midway = distance();
        last = distance();
        game->Frame();
    }
    ASSERT_GT(midway, 0.f);
    EXPECT_LT(last, 0.2f * midway);
    game->Advance(1.0);
    EXPECT_EQ(system->Alive(), 0);
}

// However many components hold a counter of a kind, a reward is credited once: by its command.
TEST_F(Hud, ARewardIsCreditedOnceHoweverManyEffectsHoldItsKind) {
    auto& host = scenes().CreateObject("SecondHud");
    auto& effect = host.AddComponent<HUDParticleAnimations>();
    effect.items.push_back(&item(eParticleAnimationType::HardCurrency));
    game->Frame();
    game->Signal<AddCurrencySignal>(eStorageItem::Hard, 12.0);
    EXPECT_EQ(wallet().Count(eStorageItem::Hard), 12);
    game->Advance(2.0);
    EXPECT_EQ(wallet().Count(eStorageItem::Hard), 12);
    EXPECT_EQ(shown(eStorageItem::Hard), "12");
    EXPECT_EQ(item(eParticleAnimationType::HardCurrency).PunchCount(), 10);  // 5 punches from each effect
}

TEST_F(Hud, TheTimelineRunsTheCompletionOnceAtTheFirstLandingAndNothingWithoutParticles) {
    auto& signal = game->Model<ShowHUDParticleAnimationSignal>();
    auto& coins = item(eParticleAnimationType::SoftCurrency);
    std::vector<double> completions;
    auto request = [&](eParticleAnimationType type, int n, float delay) {
        signal.Dispatch(HUDParticleAnimationParameters(type, glm::vec3(270.f, 700.f, 0.f), n, delay, 7.0, false,
                                                       eResourceItem::Undefined,
                                                       [&](double v) { completions.push_back(v); }));
    };
    // No visible counter of a kind: its request is dropped.
    for (auto* i : all<HUDParticleAnimationItem>())
        if (i->animationType == eParticleAnimationType::PickaxeCurrency) i->Object().SetActive(false);
    request(eParticleAnimationType::SoftCurrency, 0, 0.f);
    request(eParticleAnimationType::PickaxeCurrency, 3, 0.f);
    game->Advance(2.0);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(coins.LiveParticles(), 0);

    request(eParticleAnimationType::SoftCurrency, 2, 0.5f);
    game->Advance(0.45);
    EXPECT_EQ(coins.LiveParticles(), 0);
    game->Advance(0.1);
    EXPECT_EQ(coins.LiveParticles(), 1);
    game->Advance(coins.lifetime - 0.1);
    EXPECT_TRUE(completions.empty());
    game->Advance(0.1);
    EXPECT_EQ(completions, std::vector<double>{7.0});
    game->Advance(1.0);
    EXPECT_EQ(completions, std::vector<double>{7.0});
}

// Coins held back from the counter and a request without particles that refreshes it: nothing
// flies or punches, and the counter still counts up once the lifetime has passed.
TEST_F(Hud, ARefreshWithoutParticlesStillUpdatesTheCounterAfterTheLifetime) {
    auto& coins = item(eParticleAnimationType::SoftCurrency);
    wallet().Add(eStorageItem::Soft, 10);
    game->Advance(0.6);
    ASSERT_EQ(shown(eStorageItem::Soft), "10");
    const int punches = coins.PunchCount();
    bool completed = false;
    wallet().Add(eStorageItem::Soft, 90, true);
    game->Model<ShowHUDParticleAnimationSignal>().Dispatch(HUDParticleAnimationParameters(
        eParticleAnimationType::SoftCurrency, glm::vec3(270.f, 700.f, 0.f), 0, 0.f, 1.0, true, eResourceItem::Undefined,
        [&](double) { completed = true; }));
    game->Advance(coins.lifetime - 0.1);
    EXPECT_EQ(shown(eStorageItem::Soft), "10");
    game->Advance(0.8);
    EXPECT_EQ(shown(eStorageItem::Soft), "100");
    EXPECT_EQ(coins.LiveParticles(), 0);
    EXPECT_EQ(coins.PunchCount(), punches);
    EXPECT_FALSE(completed);
}

// A counter refreshes from its own currency at any add that no flying reward is left to land,
// whichever currency was added: an add waiting for coins that never fly is shown by the next one.
TEST_F(Hud, AnyInstantAddRefreshesEveryCounterFromItsOwnCurrency) {
    wallet().Add(eStorageItem::Soft, 10);
    game->Advance(0.6);
    ASSERT_EQ(shown(eStorageItem::Soft), "10");
    wallet().Add(eStorageItem::Soft, 90, true);
    game->Advance(0.6);
    EXPECT_EQ(shown(eStorageItem::Soft), "10");
    wallet().Add(eStorageItem::Hard, 3);
    game->Advance(0.6);
    EXPECT_EQ(shown(eStorageItem::Soft), "100");
    EXPECT_EQ(shown(eStorageItem::Hard), "3");
}

// A reward's particles start where the point 5 units in front of the camera shows on the
// canvas, whatever size the canvas has.
TEST_F(Hud, ARewardFliesFromThePointJustInFrontOfTheCamera) {
    auto& rt = game->Game().Runtime();
    engine::UiScreen screen = rt.UiEvents().Screen();
    screen.canvasSize = {600.f, 1000.f};
    screen.worldToCanvas = engine::WorldCanvasProjection::FromMainCamera(rt, screen.canvasSize);
    rt.UiEvents().SetScreen(screen);
    std::vector<glm::vec3> starts;
    const auto heard = game->Model<ShowHUDParticleAnimationSignal>().AddListener([&](const HUDParticleAnimationParameters& p) { starts.push_back(p.StartPosition); });

    game->Signal<AddCurrencySignal>(eStorageItem::Hard, 3.0);
    ASSERT_EQ(starts.size(), 1u);
    glm::vec3 expected;
    ASSERT_TRUE(screen.worldToCanvas(game->Model<CameraController>().GetCameraForwardPosition(5.f), expected));
    EXPECT_NEAR(starts[0].x, expected.x, 0.01f);
    EXPECT_NEAR(starts[0].y, expected.y, 0.01f);
    EXPECT_NEAR(starts[0].x, 300.f, 0.5f) << "straight ahead is the canvas middle";
    EXPECT_NEAR(starts[0].y, 500.f, 0.5f);
}

}  // namespace
}  // namespace campfire

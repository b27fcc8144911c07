#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/input/BackButtonPressedSignal.h"
#include "core/input/InputService.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/hud/SettingsButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::InputService;
using campfire::InputState;
using P = engine::input::PointerEvent;

struct Input : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    std::unique_ptr<campfire::testing::TestGame> game;
    InputService* service = nullptr;
    std::vector<std::string> log;
    std::vector<campfire::ClickInfo> clicks;

    void SetUp() override {
        game = campfire::testing::TestGame::Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
        game->Advance(1.0);  // the loading screen fades out and stops taking touches
        service = &game->Model<InputService>();
        subs.push_back(service->OnTouchStateUpdate.Subscribe([this] { log.push_back("touch:" + Name(service->TouchState())); }));
        subs.push_back(service->OnPinchStateUpdate.Subscribe([this] { log.push_back("pinch:" + Name(service->PinchState())); }));
        subs.push_back(service->OnTryClick.Subscribe([this](campfire::ClickInfo c) {
            clicks.push_back(c);
            log.push_back("click");
        }));
    }
    static std::string Name(InputState s) {
        const char* names[] = {"None", "Begin", "Progress", "Ended"};
        return names[static_cast<int>(s)];
    }
    void Push(P::Phase phase, float x, float y, int id = 0) { game->Game().Runtime().Input().Push(P{phase, id, x, y}); }
    void Frame() { game->Frame(); }
    // A panel over the top-left quarter of the screen, on the interface layer unless asked.
    engine::SceneObject& AddPanel(int layer = InputService::kUiLayer) {
        auto& scenes = game->Game().Runtime().Scenes();
        auto& canvas = scenes.CreateObject("TestCanvas");
        canvas.AddComponent<engine::Canvas>().sortOrder = 50;
        auto& panel = scenes.CreateObject("Panel", &canvas);
        panel.SetLayer(layer);
        auto& t = panel.AddComponent<engine::RectTransform>();
        t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
        t.sizeDelta = {270.f, 480.f};
        panel.AddComponent<engine::Image>();
        return panel;
    }
};

TEST_F(Input, ATapOnTheWorldRunsTheTouchMachineAndClicksOnce) {
    Push(P::Phase::Down, 400, 700);
    Frame();
    Frame();
    Push(P::Phase::Up, 402, 705);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"touch:Begin", "touch:Progress", "touch:Ended", "click", "touch:None"}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].ClickStart, glm::vec2(400, 700));
    EXPECT_EQ(clicks[0].ClickEnd, glm::vec2(400, 700));  // the last position the machine saw held
    EXPECT_NEAR(clicks[0].ClickTimeDelta, 2.f / 60.f, 1e-3f);
}

// Two quick taps in one long frame: the first finger lifts and the next comes down (the same
// finger id, or a new one) before the frame runs. The machines see the lift, click the first tap
// where it was, and begin the second touch in the next frame where it is: never one finger that
// jumped from the first tap to the second.
TEST_F(Input, ALiftAndANewPressInOneFrameAreTwoTapsNotAJump) {
    for (const int nextFinger : {0, 1}) {
        SCOPED_TRACE(nextFinger);
        log.clear();
        clicks.clear();
        Push(P::Phase::Down, 400, 700);
        Frame();
        Frame();
        Push(P::Phase::Up, 400, 700);
        Push(P::Phase::Down, 430, 690, nextFinger);
        Frame();
        EXPECT_EQ(log, (std::vector<std::string>{"touch:Begin", "touch:Progress", "touch:Ended", "click"}));
        Frame();
        EXPECT_EQ(service->TouchState(), InputState::Begin);
        EXPECT_EQ(service->LastScreenTouchPosition(), glm::vec2(430, 690));
        Push(P::Phase::Up, 430, 690, nextFinger);
        Frame();
        Frame();
        ASSERT_EQ(clicks.size(), 2u);
        EXPECT_EQ(clicks[0].ClickStart, glm::vec2(400, 700));
        EXPECT_EQ(clicks[0].ClickEnd, glm::vec2(400, 700));
        EXPECT_EQ(clicks[1].ClickStart, glm::vec2(430, 690));
        EXPECT_EQ(clicks[1].ClickEnd, glm::vec2(430, 690));
        EXPECT_EQ(service->TouchState(), InputState::None);
    }
}

TEST_F(Input, ATouchBegunOverTheInterfaceNeitherDragsNorClicks) {
    AddPanel();
    Push(P::Phase::Down, 100, 100);
    Frame();
    Push(P::Phase::Move, 400, 700);  // released over the map
    Frame();
    Push(P::Phase::Up, 400, 700);
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    // Begun on the map and moved over the panel: keeps dragging.
    Push(P::Phase::Down, 400, 700);
    Frame();
    Push(P::Phase::Move, 100, 100);
    Frame();
    EXPECT_EQ(service->TouchState(), InputState::Progress);
}

// Layers 5, 6 and 31 are the interface; a canvas element on any other, the default 0 included,
// lets the touch start a drag.
TEST_F(Input, OnlyTheInterfaceLayersBlockATouch) {
    auto& panel = AddPanel();
    for (const int layer : {0, 1, 5, 6, 8, 30, 31}) {
        SCOPED_TRACE(layer);
        panel.SetLayer(layer);
        Push(P::Phase::Down, 100, 100);
        Frame();
        const bool blocks = layer == 5 || layer == 6 || layer == 31;
        EXPECT_EQ(service->TouchState(), blocks ? InputState::None : InputState::Begin);
        EXPECT_EQ(service->CheckTouchOverUI(), blocks);
        Push(P::Phase::Up, 100, 100);
        Frame();
        Frame();
    }
}

// The shipped screens are authored on the interface layer: a touch on the HUD starts no drag.
TEST_F(Input, ATouchOnTheGameHudStartsNoDrag) {
    auto* hud = game->Game().Runtime().Scenes().FindObjectOfType<campfire::SettingsButton>();
    ASSERT_NE(hud, nullptr);
    const auto r = hud->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_EQ(hud->Object().Layer(), InputService::kUiLayer);
    Push(P::Phase::Down, r.x + r.w * 0.5f, r.y + r.h * 0.5f);
    Frame();
    EXPECT_TRUE(service->CheckTouchOverUI());
    EXPECT_EQ(service->TouchState(), InputState::None);
}

TEST_F(Input, TwoFingersPinchAndVetoTheClickUntilAllAreUp) {
    // Fingers 540 apart in a 540-wide screen (1 width), then 432 apart: 0.2 screen widths closer.
    Push(P::Phase::Down, 0, 500, 0);
    Push(P::Phase::Down, 540, 500, 1);
    Frame();
    Push(P::Phase::Move, 54, 500, 0);
    Push(P::Phase::Move, 486, 500, 1);
    Frame();
    EXPECT_EQ(service->PinchState(), InputState::Progress);
    EXPECT_NEAR(service->PinchDelta(), 0.2f, 1e-5f);
    Push(P::Phase::Up, 54, 500, 0);
    Frame();  // one finger left: the pinch ends, a touch may begin
    Frame();
    Push(P::Phase::Up, 486, 500, 1);
    Frame();
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    EXPECT_EQ(log.front(), "pinch:Begin");
    // A fresh single tap clicks again.
    Push(P::Phase::Down, 300, 300);
    Frame();
    Push(P::Phase::Up, 300, 300);
    Frame();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Input, TheWheelPinchesWithVirtualFingersAndTheBackKeySignalsOncePerPress) {
    auto& input = game->Game().Runtime().Input();
    input.Push(engine::input::PinchEvent{1.25f, {270, 480}});
    Frame();
    EXPECT_EQ(service->PinchState(), InputState::Begin);
    input.Push(engine::input::PinchEvent{1.2f, {270, 480}});
    Frame();
    EXPECT_EQ(service->PinchState(), InputState::Progress);
    EXPECT_LT(service->PinchDelta(), 0.f);  // spreading: zoom in
    game->Advance(0.5);
    EXPECT_EQ(service->PinchState(), InputState::None);
    EXPECT_TRUE(clicks.empty());

    int backs = 0;
    const auto heard = game->Model<campfire::BackButtonPressedSignal>().AddListener([&] { ++backs; });
    input.Push(engine::input::KeyEvent{});
    Frame();
    Frame();
    EXPECT_EQ(backs, 1);
}

}  // namespace

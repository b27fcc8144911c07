#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"

#include <glm/gtc/quaternion.hpp>
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::PointerEventData;
using engine::ScrollRect;

// A 100x100 viewport at (0, 0) scrolling a 100x400 column vertically.
struct Scroll : ::testing::Test {
    uitest::UiScene s;
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;

    void SetUp() override {
        auto& canvas = s.Canvas("C");
        auto& view = s.Box("View", canvas, 0, 0, 100, 100);
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = s.Box("Content", view, 0, 0, 100, 400).GetComponent<engine::RectTransform>();
        scroll->content = content;
    }
    void Drag(float fromY, float toY, int steps = 1, float dt = 1.f / 60.f) {
        PointerEventData d;
        d.position = d.pressPosition = {50.f, fromY};
        scroll->OnBeginDrag(d);
        for (int i = 1; i <= steps; ++i) {
            d.position.y = fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps);
            scroll->OnDrag(d);
            scroll->Step(dt);
        }
        scroll->OnEndDrag(d);
    }
    float Y() const { return content->anchoredPosition.y; }
    void Settle(float seconds = 3.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) scroll->Step(1.f / 60.f);
    }
};

TEST_F(Scroll, DragsInsideTheBoundsAndReportsTheNormalisedPosition) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.f);  // at the top
    scroll->inertia = false;
    Drag(90, 40);
    EXPECT_FLOAT_EQ(Y(), -50.f);
    Settle();
    EXPECT_FLOAT_EQ(Y(), -50.f);
    scroll->SetNormalizedPosition({0.f, 0.f});
    EXPECT_FLOAT_EQ(Y(), -300.f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.f, 1e-6f);
    scroll->SetNormalizedPosition({0.f, 0.5f});
    EXPECT_FLOAT_EQ(Y(), -150.f);
}

TEST_F(Scroll, ElasticEdgeResistsAndSpringsBackClampedEdgeStops) {
    Drag(10, 110);  // pulled down past the top by 100
    EXPECT_GT(Y(), 0.f);
    EXPECT_LT(Y(), 50.f);  // resistance: far less than the finger moved
    Settle();
    EXPECT_NEAR(Y(), 0.f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(10, 110);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    Drag(390, -1000);
    EXPECT_FLOAT_EQ(Y(), -300.f);
}

TEST_F(Scroll, InertiaCarriesOnAndDecaysWithinTheBounds) {
    Drag(90, 40, 5);  // a quick flick upwards
    EXPECT_LT(scroll->Velocity().y, 0.f);
    const float released = Y();
    scroll->Step(1.f / 60.f);
    EXPECT_LT(Y(), released);
    Settle(10.f);
    EXPECT_EQ(scroll->Velocity().y, 0.f);
    EXPECT_GE(Y(), -300.5f);
    EXPECT_LE(Y(), 0.5f);
    // No inertia: stops where it was let go.
    scroll->inertia = false;
    scroll->SetNormalizedPosition({0.f, 0.5f});
    Drag(90, 60, 5);
    const float stopped = Y();
    Settle();
    EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(Scroll, ContentSmallerThanTheViewRestsAtItsPivot) {
    content->sizeDelta = {100.f, 60.f};
    content->pivot = {0.f, 0.f};
    content->anchoredPosition = {0.f, 30.f};
    EXPECT_FLOAT_EQ(scroll->CalculateOffset({0.f, 0.f}).y, -30.f);
    Settle();
    EXPECT_NEAR(Y(), 0.f, 0.5f);
}

TEST_F(Scroll, AFingerDragThroughTheEventSystemScrolls) {
    auto& input = s.rt.Input();
    using P = engine::input::PointerEvent;
    input.Push(P{P::Phase::Down, 0, 50, 90});
    s.Frame();
    input.Push(P{P::Phase::Move, 0, 50, 70});
    s.Frame();
    input.Push(P{P::Phase::Move, 0, 50, 40});
    s.Frame();
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(Y(), -50.f);
    input.Push(P{P::Phase::Up, 0, 50, 40});
    s.Frame();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST(SliderTest, PressesAndDragsSetTheValueAlongItsDirection) {
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& o = s.Box("Slider", canvas, 100, 100, 200, 40);
    auto& slider = o.AddComponent<engine::Slider>();
    auto& fill = s.Box("Fill", o, 0, 0, 0, 0);
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.minValue = 0.f;
    slider.maxValue = 10.f;
    int changes = 0;
    auto heardValueChanged = slider.valueChanged.Subscribe([&](float) { ++changes; });
    using P = engine::input::PointerEvent;
    s.rt.Input().Push(P{P::Phase::Down, 0, 150, 120});
    s.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
    s.rt.Input().Push(P{P::Phase::Move, 0, 250, 120});
    s.rt.Input().Push(P{P::Phase::Move, 0, 400, 120});  // beyond the end: clamped
    s.rt.Input().Push(P{P::Phase::Up, 0, 400, 120});
    s.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 10.f);
    EXPECT_EQ(changes, 3);

    slider.wholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.f);
    slider.SetValueWithoutNotify(7.f);
    EXPECT_EQ(changes, 4);
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 0.f);

    slider.direction = engine::Slider::Direction::BottomToTop;
    slider.wholeNumbers = false;
    slider.interactable = false;  // ignored while not interactable
    s.rt.Input().Push(P{P::Phase::Down, 0, 150, 110});
    s.rt.Input().Push(P{P::Phase::Up, 0, 150, 110});
    s.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.f);
    slider.interactable = true;
    s.rt.Input().Push(P{P::Phase::Down, 0, 150, 110});  // a quarter from the top
    s.rt.Input().Push(P{P::Phase::Up, 0, 150, 110});
    s.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
}

}  // namespace

namespace {

// A 400x400 panel at (200, 200), turned or scaled about its top-left corner, holding a slider
// at (100, 100, 200x40) inside it: the slider's rectangle is (300, 300)-(500, 340) in layout
// pixels, and a press is read there, whatever the panel does to it on screen.
TEST(SliderTest, APressOverAScaledOrTurnedParentIsReadInTheSlidersOwnPixels) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        float turnDegrees;
        glm::vec2 tap;  // canvas pixels
        float value;
    };
    const Case cases[] = {
        // p' = 0.5 (p - 200) + 200: the slider shows at (250, 250)-(350, 270); its middle is 300.
        {"half size", {0.5f, 0.5f, 1.f}, 0.f, {300.f, 260.f}, 5.f},
        {"half size, near the end", {0.5f, 0.5f, 1.f}, 0.f, {345.f, 260.f}, 9.5f},
        // Wide and flat: p'.x = 2 (x - 200) + 200; the slider spans x 400..800 on screen.
        {"stretched wide", {2.f, 0.5f, 1.f}, 0.f, {500.f, 260.f}, 2.5f},
        // Half a turn: p' = 400 - p; the slider spans x -100..100, run backwards on screen.
        {"half a turn", {1.f, 1.f, 1.f}, 180.f, {50.f, 80.f}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::UiScene s;
        s.rt.UiEvents().SetScreen(engine::UiScreen{.canvasSize = {1000.f, 1000.f}});
        auto& canvas = s.Canvas("C");
        auto& panel = s.Box("Panel", canvas, 200, 200, 400, 400, false);
        panel.GetTransform().SetLocalScale(c.scale);
        panel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0.f, 0.f, 1.f)));
        auto& o = s.Box("Slider", panel, 100, 100, 200, 40);
        auto& slider = o.AddComponent<engine::Slider>();
        slider.maxValue = 10.f;
        using P = engine::input::PointerEvent;
        s.rt.Input().Push(P{P::Phase::Down, 0, c.tap.x, c.tap.y});
        s.rt.Input().Push(P{P::Phase::Up, 0, c.tap.x, c.tap.y});
        s.Frame();
        EXPECT_NEAR(slider.Value(), c.value, 1e-4f);
    }
}

// The scroll view of the fixture above, inside a panel shown at half size: the content follows
// the finger's travel in the view's own pixels, so 25 pixels on screen scroll it by 50.
TEST(ScrollRectScaled, AFingerOverAHalfSizeParentMovesTheContentByItsTravelThere) {
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& panel = s.Box("Panel", canvas, 0, 0, 200, 200, false);
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.f});
    auto& view = s.Box("View", panel, 0, 0, 100, 100);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.inertia = false;
    auto* content = s.Box("Content", view, 0, 0, 100, 400).GetComponent<engine::RectTransform>();
    scroll.content = content;
    auto& input = s.rt.Input();
    using P = engine::input::PointerEvent;
    input.Push(P{P::Phase::Down, 0, 25, 45});
    s.Frame();
    input.Push(P{P::Phase::Move, 0, 25, 30});
    s.Frame();
    input.Push(P{P::Phase::Move, 0, 25, 20});
    s.Frame();
    ASSERT_TRUE(scroll.IsDragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -50.f);
    input.Push(P{P::Phase::Up, 0, 25, 20});
    s.Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -50.f);
}

}  // namespace

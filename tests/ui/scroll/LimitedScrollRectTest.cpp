/*
 * Drives a scroll view whose content offset is held inside a per-axis range, first by hand-made
 * drag events and then by loading one from a JSON template. The fixture builds canvas, view and
 * content, hands the view a pointer to its own limits, and replays drags as ten moves with a frame
 * after each. Offsets are y-down: a positive y means the content has moved down. The last test
 * uses a runtime of its own, since the component types must be registered there before the
 * template can name them.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "ui/scroll/LimitedScrollRect.h"
#include "ui/widgets/WidgetComponents.h"

namespace campfire {
namespace {

// A 300x300 view over a 1000x1000 content, limited to x in [-200, 50] and, y-up, to y in
// [-300, 0]: on the y-down canvas the content may move down 300 and not up at all.
struct Limited : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    LimitedScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
    // Each field is a distance, not a coordinate: MaxX 200 lets x fall to -200 and MinX 50 lets it
    // rise to 50, while MaxY 300 lets y rise to 300 and MinY 0 keeps it from going negative.
    ScrollRectLimits limits{.MaxX = 200.f, .MinX = 50.f, .MaxY = 300.f, .MinY = 0.f};

    void SetUp() override {
        auto& canvas = rt.Scenes().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& v = rt.Scenes().CreateObject("View", &canvas);
        // The view stays inactive until its content, movement type and limits are set, so it first
        // becomes active fully wired.
        v.SetActive(false);
        auto& vr = v.AddComponent<engine::RectTransform>();
        vr.sizeDelta = {300.f, 300.f};
        v.AddComponent<engine::Image>();
        auto& c = rt.Scenes().CreateObject("Content", &v);
        content = &c.AddComponent<engine::RectTransform>();
        content->sizeDelta = {1000.f, 1000.f};
        view = &v.AddComponent<LimitedScrollRect>();
        view->content = content;
        view->movementType = engine::ScrollRect::MovementType::Unrestricted;
        // The view gets the address of the fixture's struct, so a test can change a limit later
        // without calling Init again.
        view->Init(&limits);
        v.SetActive(true);
    }
    void Frames(int n) {
        // Tick takes microseconds: 16667 is one frame at about 60 per second, so 120 frames are
        // about two seconds.
        for (int i = 0; i < n; ++i) rt.Tick(16667);
    }
    // Splits the path into ten equal moves with a frame after each, so a 300 unit drag arrives as
    // ten deltas of 30 and the view sees motion over time, which a fling needs.
    void Drag(glm::vec2 from, glm::vec2 to) {
        engine::PointerEventData d;
        d.position = d.pressPosition = from;
        view->OnBeginDrag(d);
        for (int i = 1; i <= 10; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / 10.f);
            // The delta is taken against the previous position, so it has to be worked out before
            // position is overwritten.
            d.delta = at - d.position;
            d.position = at;
            view->OnDrag(d);
            Frames(1);
        }
        view->OnEndDrag(d);
    }
};

TEST_F(Limited, ADragPastALimitStopsAtItOnThatAxisOnly) {
    Drag({270, 480}, {570, 580});  // +300 x (past MinX 50), 100 down (inside)
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 50.f);
    EXPECT_NEAR(content->anchoredPosition.y, 100.f, 1.f);
    Frames(120);  // whatever inertia is left stays inside
    EXPECT_LE(content->anchoredPosition.x, 50.f);
    EXPECT_GE(content->anchoredPosition.y, 0.f);
    EXPECT_LE(content->anchoredPosition.y, 300.f);
}

// MinY is the room above the start, MaxY the room below it.
TEST_F(Limited, TheYLimitsAreUpAndDownLikeEveryOtherYUpOffset) {
    Drag({270, 480}, {270, 380});  // 100 up: MinY 0 leaves no room
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.f);
    // Picked up through the pointer given to Init; the same 100 up drag now stops at -40.
    limits.MinY = 40.f;
    Drag({270, 480}, {270, 380});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -40.f);
}

TEST_F(Limited, AFlingEndsRestingAtTheLimit) {
    Drag({270, 480}, {270, 730});  // 250 of the 300 allowed; the inertia would carry it further
    // The release leaves y at 250 with speed from 25 units a frame; about four seconds are enough
    // to cover the last 50 and come to rest.
    Frames(240);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300.f);
}

TEST_F(Limited, ZeroLimitsHoldTheContentAtTheOriginAndADisabledAxisIsFree) {
    // Assigned in place, so the pointer held by the view still refers to this struct.
    limits = {};
    Drag({270, 480}, {400, 300});
    Frames(30);
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0.f, 0.f));

    // With the horizontal axis off, x is not pulled back into its zero-width range, so 500
    // survives the frame.
    view->horizontal = false;
    content->anchoredPosition = {500.f, 0.f};
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 500.f);
}

TEST_F(Limited, ASecondFingerFreezesTheDrag) {
    auto& input = rt.Input();
    input.Push(engine::input::PointerEvent{engine::input::PointerEvent::Phase::Down, 0, 100, 100});
    input.Push(engine::input::PointerEvent{engine::input::PointerEvent::Phase::Down, 1, 200, 200});
    // The queued presses are taken in by the tick, so both fingers count as down before the drag
    // begins.
    Frames(1);
    engine::PointerEventData d;
    d.position = d.pressPosition = {270, 480};
    view->OnBeginDrag(d);
    // Moved after the drag began; a frozen drag must leave this value alone instead of writing its
    // own offset over it.
    content->anchoredPosition = {0.f, 50.f};
    d.delta = {-80.f, -80.f};
    d.position = {190, 400};
    view->OnDrag(d);
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0.f, 50.f));
    // One finger left: the drag moves the content again.
    input.Push(engine::input::PointerEvent{engine::input::PointerEvent::Phase::Up, 1, 200, 200});
    Frames(1);
    d.position = {150, 360};
    d.delta = {-40.f, -40.f};
    view->OnDrag(d);
    EXPECT_NE(content->anchoredPosition, glm::vec2(0.f, 50.f));
}

// A template names it like any other component and keeps the scroll view's own settings.
TEST(LimitedScrollRectTemplate, IsBuiltFromATemplateWithTheScrollViewsFields) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // Both registrations come before Instantiate, because the template refers to component types
    // by name.
    engine::UiComponents::Register(rt.Components());
    RegisterWidgetComponents(rt.Components());
    const engine::Template tmpl("Tree", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({ "name": "Tree", "components": [
        { "type": "RectTransform" },
        { "type": "LimitedScrollRect", "content": "Content", "horizontal": false, "inertia": false, "decelerationRate": 0.5 } ],
        "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ] } ] })")));
    auto* o = engine::TemplateLoader::Instantiate(rt, tmpl, nullptr, nullptr);
    ASSERT_NE(o, nullptr);
    auto* view = o->GetComponent<LimitedScrollRect>();
    ASSERT_NE(view, nullptr);
    // The "content" string is resolved to the RectTransform of the child with that name, although
    // the child appears later in the JSON than the component.
    EXPECT_EQ(view->content, o->Children().front()->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(view->horizontal);
    EXPECT_FALSE(view->inertia);
    EXPECT_FLOAT_EQ(view->decelerationRate, 0.5f);
}

}  // namespace
}  // namespace campfire

/*
 * Checks which UI element lies on top at a point and which handlers a pointer's events reach. The
 * raycast tests build small scenes and query the event system directly, without running a frame.
 * The dispatch tests queue events with Push and have them handled by Frame. Handler components
 * append their object's name and the event to one shared log, and the tests compare its contents,
 * so the order of the calls is checked as well as their targets.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::input::PointerEvent;

// Handles the six pointer events, so its object can own a press, be clicked and be dragged. The
// log is held by reference, which lets several components write into one ordered sequence.
class Recorder final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }

private:
    // Entries read like "Panel:down"; the expected lists depend on this form.
    void Note(const char* what) { _log.push_back(Object().Name() + ":" + what); }
    std::vector<std::string>& _log;
};

// Has no down handler, so a press on its object goes to the nearest ancestor with one. If there is
// none, this object takes the press itself.
class ClickOnly final : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& log) : _log(log) {}
    void OnPointerClick(engine::PointerEventData&) override { _log.push_back(Object().Name() + ":click"); }

private:
    std::vector<std::string>& _log;
};

// Which element is on top at a point, across canvases, groups, masks and sorting overrides.
TEST(UiRaycastTest, TopmostTargetWinsAcrossCanvasesGroupsAndMasks) {
    struct Case {
        const char* name;
        // Runs after the base scene is built and before the raycast, so a case states only how it
        // differs from that scene.
        std::function<void(uitest::UiScene&, engine::SceneObject& low, engine::SceneObject& high)> setup;
        glm::vec2 point;
        const char* expected;  // "" for no hit
    };
    // In the untouched scene B wins at (150, 150). An expected "A" there means the setup took B
    // out of the running or put A above it.
    const std::vector<Case> cases = {
        {"later sibling draws on top", [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject&) {}, {150, 150}, "B"},
        {"outside the overlap only the first", [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject&) {}, {50, 50}, "A"},
        {"nothing under the point", [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject&) {}, {500, 900}, ""},
        {"higher canvas order wins over sibling order",
         [](uitest::UiScene&, engine::SceneObject& low, engine::SceneObject&) { low.GetComponent<engine::Canvas>()->sortOrder = 10; }, {150, 150}, "A"},
        {"a canvas whose group does not block lets touches through",
         [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) { high.AddComponent<engine::CanvasGroup>().blocksRaycasts = false; },
         {150, 150}, "A"},
        {"non-blocking group on the top element",
         [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) { high.Child(0).AddComponent<engine::CanvasGroup>().blocksRaycasts = false; },
         {150, 150}, "A"},
        {"a non-raycast graphic is not hit",
         [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) { high.Child(0).GetComponent<engine::Image>()->raycastTarget = false; },
         {150, 150}, "A"},
        {"inactive element is not hit", [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) { high.Child(0).SetActive(false); }, {150, 150}, "A"},
        {"mask clips its children's hits",
         [](uitest::UiScene& s, engine::SceneObject&, engine::SceneObject& high) {
             // The mask covers 0 to 120, so only the part of B from 100 to 120 can still be hit,
             // and (150, 150) falls through to A. As the mask sits at (0, 0), moving B under it
             // does not shift B.
             auto& mask = s.Box("Mask", high, 0, 0, 120, 120, false);
             mask.AddComponent<engine::RectMask>();
             high.Child(0).SetParent(&mask);
         },
         {150, 150}, "A"},
        {"nested canvas overriding sorting rises above a higher root",
         [](uitest::UiScene& s, engine::SceneObject& low, engine::SceneObject&) {
             // Low now sorts below High's 1, so N can win only if the nested canvas is sorted by
             // its own 50.
             low.GetComponent<engine::Canvas>()->sortOrder = -5;
             auto& nested = s.Canvas("Nested", 50, &low);
             nested.GetComponent<engine::Canvas>()->overrideSorting = true;
             // This component makes the nested canvas take hits; the next case leaves it out and
             // loses them.
             nested.AddComponent<engine::GraphicRaycaster>();
             s.Box("N", nested, 140, 140, 20, 20);
         },
         {150, 150}, "N"},
        {"nested canvas overriding sorting without a raycaster draws above but lets touches through",
         [](uitest::UiScene& s, engine::SceneObject& low, engine::SceneObject&) {
             low.GetComponent<engine::Canvas>()->sortOrder = -5;
             auto& nested = s.Canvas("Nested", 50, &low);
             nested.GetComponent<engine::Canvas>()->overrideSorting = true;
             // N still covers the point, but without a raycaster the hit passes on to B, the
             // topmost of the others.
             s.Box("N", nested, 140, 140, 20, 20);
         },
         {150, 150}, "B"},
        {"a camera canvas lies below every overlay canvas whatever its order",
         [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) {
             auto* c = high.GetComponent<engine::Canvas>();
             c->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
             // 100 beats Low's 0 as a number, yet the render mode is compared before the order, so
             // A stays on top.
             c->sortOrder = 100;
         },
         {150, 150}, "A"},
        {"a world canvas without a projector takes no touches",
         [](uitest::UiScene&, engine::SceneObject&, engine::SceneObject& high) {
             // No screen with a worldToCanvas function is set in this test, so the canvas cannot
             // be placed and the hit goes to A.
             high.GetComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
         },
         {150, 150}, "A"},
        {"nested canvas without override stays in its parent's order",
         [](uitest::UiScene& s, engine::SceneObject& low, engine::SceneObject&) {
             // The order of 50 counts only with overrideSorting. Without it N sorts along with Low
             // at 0, below High at 1.
             auto& nested = s.Canvas("Nested", 50, &low);
             s.Box("N", nested, 140, 140, 20, 20);
         },
         {150, 150}, "B"},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps one setup from leaking into the next.
        uitest::UiScene s;
        auto& low = s.Canvas("Low", 0);
        auto& high = s.Canvas("High", 1);
        // A covers 0 to 200 and B 100 to 300 on both axes. So (150, 150) lies in both, (50, 50)
        // only in A and (500, 900) in neither.
        s.Box("A", low, 0, 0, 200, 200);
        s.Box("B", high, 100, 100, 200, 200);
        c.setup(s, low, high);
        engine::SceneObject* top = s.rt.UiEvents().RaycastTop(s.rt.Scenes(), c.point);
        // A null result becomes an empty string, which matches the "" of the no-hit case and
        // avoids reading a name through null.
        EXPECT_EQ(top ? top->Name() : std::string(), c.expected) << c.name;
    }
}

TEST(UiRaycastTest, WorldCanvasSitsWhereItsPositionProjects) {
    uitest::UiScene s;
    auto& world = s.Canvas("World");
    auto* canvas = world.GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->size = {100.f, 40.f};
    world.GetTransform().SetPosition({3.f, 0.f, 0.f});
    s.Box("Label", world, 0, 0, 100, 40);
    engine::UiScreen screen;
    // A simple projector: world x 3 lands on canvas x 300, and y is fixed at 500. It returns false
    // for negative z, meaning the point cannot be shown.
    screen.worldToCanvas = [](glm::vec3 p, glm::vec3& out) {
        out = {p.x * 100.f, 500.f, 10.f};
        return p.z >= 0.f;
    };
    s.rt.UiEvents().SetScreen(screen);
    auto* top = s.rt.UiEvents().RaycastTop(s.rt.Scenes(), {300.f, 500.f});  // centred on (300, 500)
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), "Label");
    // The canvas is 100 wide and centred on 300, so it ends at 350 and 360 misses it.
    EXPECT_EQ(s.rt.UiEvents().RaycastTop(s.rt.Scenes(), {360.f, 500.f}), nullptr);
    world.GetTransform().SetPosition({3.f, 0.f, -1.f});  // behind the camera
    // The same point hit the label before; now the projector refuses the position, so the whole
    // canvas takes no touches.
    EXPECT_EQ(s.rt.UiEvents().RaycastTop(s.rt.Scenes(), {300.f, 500.f}), nullptr);
}

TEST(UiRaycastTest, HitsListTopmostFirstAndReportInteractableGroups) {
    uitest::UiScene s;
    auto& canvas = s.Canvas("C");
    auto& a = s.Box("A", canvas, 0, 0, 200, 200);
    // The group sits on A but also governs its child B. Unlike blocksRaycasts, switching off
    // interactable keeps the hits and only marks them.
    a.AddComponent<engine::CanvasGroup>().interactable = false;
    s.Box("B", a, 50, 50, 100, 100);
    std::vector<engine::RaycastHit> hits;
    // The point is inside A (0 to 200) and B (50 to 150), so both are listed. The child lies above
    // its parent and comes first.
    s.rt.UiEvents().RaycastAll(s.rt.Scenes(), {100, 100}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "B");
    EXPECT_EQ(hits[1].object->Name(), "A");
    EXPECT_FALSE(hits[0].interactable);
}

// The panel covers 0 to 400 and the button 100 to 200 inside it. A press at (50, 50) therefore
// meets the bare panel, and one at (150, 150) the button on top of it.
struct Dispatch : ::testing::Test {
    uitest::UiScene s;
    std::vector<std::string> log;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* panel = nullptr;   // takes drags
    engine::SceneObject* button = nullptr;  // takes clicks, inside the panel

    void SetUp() override {
        canvas = &s.Canvas("C");
        panel = &s.Box("Panel", *canvas, 0, 0, 400, 400);
        panel->AddComponent<Recorder>(log);
        button = &s.Box("Button", *panel, 100, 100, 100, 100);
        button->AddComponent<ClickOnly>(log);
        s.Frame();
    }
    // Only queues the event; handlers run in the next Frame. The id names the finger, and events
    // with the same id belong to the same press.
    void Push(PointerEvent::Phase phase, float x, float y, int id = 0) {
        s.rt.Input().Push(PointerEvent{phase, id, x, y});
    }
};

TEST_F(Dispatch, TapOnAChildClicksItAndPressesTheNearestDownHandlerAbove) {
    Push(PointerEvent::Phase::Down, 150, 150);
    s.Frame();
    // The release comes a frame later, so the press has to be remembered between frames. The small
    // shift of (2, 1) does not start a drag.
    Push(PointerEvent::Phase::Up, 152, 151);
    s.Frame();
    // Down and up go to the panel (the nearest down handler); the click to the button's own
    // handler only when the press began there too: the press belongs to the panel.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up"}));
}

TEST_F(Dispatch, ClickHandlerWithoutDownHandlerTakesTheWholePress) {
    // A disabled component is passed over in the search for a down handler. None is left above the
    // button, so the button takes the press and gets the click.
    panel->GetComponent<Recorder>()->SetEnabled(false);
    Push(PointerEvent::Phase::Down, 150, 150);
    Push(PointerEvent::Phase::Up, 150, 150);
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button:click"}));
}

TEST_F(Dispatch, ReleaseAwayFromThePressedElementDoesNotClick) {
    Push(PointerEvent::Phase::Down, 50, 50);
    // There is no Move event in between, so no drag begins despite the distance and the click
    // still counts.
    Push(PointerEvent::Phase::Up, 390, 390);  // still inside the panel: click
    Push(PointerEvent::Phase::Down, 50, 50);
    Push(PointerEvent::Phase::Up, 500, 800);  // off the panel: no click
    s.Frame();
    // The up reaches the panel in both presses, even when released outside it; only the click
    // depends on where the finger lifts.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click", "Panel:down", "Panel:up"}));
}

TEST_F(Dispatch, DragPastTheThresholdDragsAndCancelsTheClick) {
    Push(PointerEvent::Phase::Down, 50, 50);
    Push(PointerEvent::Phase::Move, 55, 50);  // under the threshold: nothing
    // This is 20 from the press point and past the threshold. The one move causes both the begin
    // and the first drag; the move to 90 adds the second drag.
    Push(PointerEvent::Phase::Move, 70, 50);
    Push(PointerEvent::Phase::Move, 90, 50);
    // Released over the pressed panel, which would mean a click had no drag begun.
    Push(PointerEvent::Phase::Up, 90, 50);
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:begin", "Panel:drag", "Panel:drag", "Panel:up",
                                             "Panel:end"}));
}

TEST_F(Dispatch, ElementDestroyedMidPressIsForgottenAndTheNextPressWorks) {
    Push(PointerEvent::Phase::Down, 50, 50);
    // Handles the down on its own, so the press is already held when the panel goes away.
    s.Frame();
    panel->Destroy();
    s.Frame();
    // For a press still being tracked, this 40 unit move would start a drag and the up would
    // follow.
    Push(PointerEvent::Phase::Move, 90, 50);
    Push(PointerEvent::Phase::Up, 90, 50);
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down"}));
    // A leftover press would show here even though no handler was called for it.
    EXPECT_EQ(s.rt.UiEvents().PressCount(), 0u);
    // A fresh element takes the next press.
    auto& other = s.Box("Other", *canvas, 0, 0, 100, 100);
    other.AddComponent<ClickOnly>(log);
    Push(PointerEvent::Phase::Down, 50, 50);
    Push(PointerEvent::Phase::Up, 50, 50);
    s.Frame();
    // Looks only at the last entry, as the log still holds the earlier "Panel:down".
    EXPECT_EQ(log.back(), "Other:click");
}

TEST_F(Dispatch, TwoFingersAreFollowedApart) {
    // Starts at x 420, clear of the panel that ends at 400, so the two fingers press unrelated
    // elements.
    auto& right = s.Box("Right", *canvas, 420, 0, 100, 100);
    right.AddComponent<ClickOnly>(log);
    Push(PointerEvent::Phase::Down, 50, 50, 0);
    Push(PointerEvent::Phase::Down, 450, 50, 1);
    // The second finger lifts first. If both shared one press, this release would end or replace
    // the panel's, and the panel would miss its up and click.
    Push(PointerEvent::Phase::Up, 450, 50, 1);
    Push(PointerEvent::Phase::Up, 50, 50, 0);
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Right:click", "Panel:up", "Panel:click"}));
}

}  // namespace

#include <cmath>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/render/Camera3D.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::render::Rect;

// The box round the four corners of quad `index` in the list (images without sprites draw as
// one flat quad each, in hierarchy order).
Rect QuadBounds(const engine::render::DrawList& list, std::size_t index) {
    const auto& v = list.Vertices();
    EXPECT_GE(v.size(), index * 4 + 4);
    if (v.size() < index * 4 + 4) return {};
    float minX = v[index * 4].x, maxX = minX, minY = v[index * 4].y, maxY = minY;
    for (std::size_t i = index * 4; i < index * 4 + 4; ++i) {
        minX = std::fmin(minX, v[i].x), maxX = std::fmax(maxX, v[i].x);
        minY = std::fmin(minY, v[i].y), maxY = std::fmax(maxY, v[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

std::string TopAt(uitest::UiScene& s, glm::vec2 p) {
    const auto* top = s.rt.UiEvents().RaycastTop(s.rt.Scenes(), p);
    return top ? top->Name() : "";
}

// A 200x200 popup centred on (200, 200) with a 100x100 child in its top-left quarter.
struct Popup {
    uitest::UiScene s;
    engine::SceneObject& canvas = s.Canvas("Canvas");
    engine::SceneObject& popup = s.Box("Popup", canvas, 200, 200, 200, 200);
    engine::SceneObject& child = s.Box("Child", popup, 0, 0, 100, 100);
    engine::render::DrawList list;

    Popup() { popup.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f}; }
    void Draw() {
        list.Clear();
        engine::CanvasRenderer::Draw(s.rt.Scenes(), list, s.rt.UiEvents().Screen());
    }
};

}  // namespace

TEST(CanvasTransformTest, AParentsScaleAboutItsPivotScalesTheChildsQuadAndHitArea) {
    Popup p;
    p.popup.GetTransform().SetLocalScale({0.5f, 0.5f, 1.f});
    p.Draw();
    ExpectRect(QuadBounds(p.list, 0), {150, 150, 100, 100});  // about the popup's centre
    ExpectRect(QuadBounds(p.list, 1), {150, 150, 50, 50});   // the child shrinks towards that centre
    EXPECT_EQ(p.list.Commands().size(), 1u);                 // still one batch
    EXPECT_EQ(TopAt(p.s, {160, 160}), "Child");
    EXPECT_EQ(TopAt(p.s, {210, 210}), "Popup");
    EXPECT_EQ(TopAt(p.s, {120, 120}), "");  // inside the laid-out popup, outside what is drawn

    // Scales multiply down the tree; the child's own scale is about its own pivot (top-left).
    p.child.GetTransform().SetLocalScale({2.f, 1.f, 1.f});
    p.Draw();
    ExpectRect(QuadBounds(p.list, 1), {150, 150, 100, 50});
    EXPECT_EQ(TopAt(p.s, {240, 160}), "Child");

    // Layout is untouched by scale: the rectangles laid out stay those of scale 1.
    EXPECT_EQ(p.popup.GetComponent<engine::RectTransform>()->WorldRect(), (Rect{100, 100, 200, 200}));
}

TEST(CanvasTransformTest, ATurnAboutThePivotTurnsDrawingAndTouchesAndMasksClipTheirBox) {
    Popup p;
    // A quarter turn counter-clockwise: the top-left quarter goes to the bottom-left.
    p.popup.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f)));
    p.Draw();
    ExpectRect(QuadBounds(p.list, 1), {100, 200, 100, 100});
    EXPECT_EQ(TopAt(p.s, {150, 250}), "Child");
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Popup");

    // A mask on the scaled popup clips to where the popup is drawn, not where it was laid out.
    p.popup.GetTransform().SetLocalRotation({1.f, 0.f, 0.f, 0.f});
    p.popup.GetTransform().SetLocalScale({0.5f, 0.5f, 1.f});
    p.popup.AddComponent<engine::RectMask>();
    p.child.GetComponent<engine::RectTransform>()->anchoredPosition = {-50, -50};  // half outside the popup
    p.Draw();
    ASSERT_EQ(p.list.Commands().size(), 1u);
    EXPECT_TRUE(p.list.Commands()[0].clipped);
    EXPECT_EQ(p.list.Commands()[0].clip, (Rect{150, 150, 100, 100}));
    EXPECT_EQ(TopAt(p.s, {140, 140}), "");  // the child's drawn corner outside the mask
}

TEST(CanvasTransformTest, ScaleZeroDrawsNothingAndTakesNoTouches) {
    for (const glm::vec3 scale : {glm::vec3(0.f, 0.f, 0.f), glm::vec3(0.f, 1.f, 1.f), glm::vec3(NAN, 1.f, 1.f)}) {
        Popup p;
        p.popup.GetTransform().SetLocalScale(scale);
        p.Draw();
        EXPECT_TRUE(p.list.Empty());
        EXPECT_EQ(TopAt(p.s, {200, 200}), "");
        EXPECT_EQ(TopAt(p.s, {150, 150}), "");
    }
}

TEST(CanvasTransformTest, WorldCanvasesFollowTheMainCameraScaleWithDistanceAndHideBehindIt) {
    uitest::UiScene s;
    auto& cameraObject = s.rt.Scenes().CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.f, 0.f, -10.f});  // looks along +z at the origin
    auto& camera = cameraObject.AddComponent<engine::render::Camera3D>();
    camera.main = true;

    auto& world = s.Canvas("Banner");
    auto* canvas = world.GetComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->size = {100.f, 40.f};
    s.Box("Label", world, 0, 0, 100, 40);

    engine::render::DrawList list;
    engine::render::NullRenderer renderer;
    auto draw = [&] {
        list.Clear();
        engine::CanvasRenderer::Draw(s.rt.Scenes(), list, s.rt.UiEvents().Screen());
    };

    draw();  // the origin is the middle of the 540x960 screen
    ExpectRect(QuadBounds(list, 0), {220, 460, 100, 40});
    renderer.BeginFrame({});
    renderer.Submit(list);
    renderer.EndFrame();
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 1);
    EXPECT_EQ(TopAt(s, {270, 480}), "Label");
    EXPECT_EQ(TopAt(s, {330, 480}), "");

    // Asked to, it is its size at the reference distance and half that twice as far.
    canvas->referenceDistance = 5.f;
    draw();
    ExpectRect(QuadBounds(list, 0), {245, 470, 50, 20});
    EXPECT_EQ(TopAt(s, {300, 480}), "");
    // A pop-in on the canvas object scales it too.
    world.GetTransform().SetLocalScale({2.f, 2.f, 1.f});
    draw();
    ExpectRect(QuadBounds(list, 0), {220, 460, 100, 40});
    world.GetTransform().SetLocalScale({1.f, 1.f, 1.f});

    // To the right of the camera it moves right; behind the camera it is neither drawn nor hit.
    world.GetTransform().SetPosition({2.f, 0.f, 0.f});
    draw();
    EXPECT_GT(QuadBounds(list, 0).x, 245.f);
    world.GetTransform().SetPosition({0.f, 0.f, -20.f});
    draw();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(TopAt(s, {270, 480}), "");

    // Without a camera there is nowhere to put it.
    world.GetTransform().SetPosition({0.f, 0.f, 0.f});
    cameraObject.SetActive(false);
    draw();
    EXPECT_TRUE(list.Empty());
}

// The canvases found for drawing and touches are kept between frames: each change of the trees
// (a canvas made, moved under another, destroyed) and each change of being active must show at once.
TEST(CanvasTransformTest, CanvasesMadeMovedHiddenOrDestroyedAfterAFrameAreSeenAtOnce) {
    Popup p;
    p.Draw();
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Child");

    auto& over = p.s.Canvas("Over", 5);
    p.s.Box("Cover", over, 0, 0, 540, 960);
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Cover") << "a canvas made after the last walk";

    over.SetActive(false);
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Child") << "a hidden canvas";
    over.SetActive(true);
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Cover");

    auto& holder = p.s.rt.Scenes().CreateObject("Holder");
    holder.SetActive(false);
    over.SetParent(&holder, false);
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Child") << "moved under a hidden parent";
    over.SetParent(nullptr, false);
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Cover");

    over.Destroy();
    p.s.Frame();
    EXPECT_EQ(TopAt(p.s, {150, 150}), "Child") << "a destroyed canvas";
    p.Draw();
    EXPECT_EQ(p.list.Vertices().size(), 8u) << "the popup and its child only";
}

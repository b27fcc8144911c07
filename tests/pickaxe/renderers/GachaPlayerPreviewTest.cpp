#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "pickaxe/renderers/GachaPlayerPreview.h"
#include "pickaxe/units/UnitGachaEquip.h"
#include "tests/harness/TestGame.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

float YawOf(const engine::SceneObject& o) { return glm::degrees(glm::yaw(o.GetTransform().LocalRotation())); }

// A hand-made stage: the turning maths without the shipped figure.
struct Stage : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    engine::SceneObject& holder = game->Game().Runtime().Scenes().CreateObject("Holder");
    GachaCharRenderController& controller = game->Game().Runtime().Scenes().CreateObject("Stage").AddComponent<GachaCharRenderController>();

    void SetUp() override { controller._characterHolder = &holder; }
};

// One press and one update from the pointer's place: the pointer goes half-way to the finger,
// dif is the x gap left; the next frame damps it by a tenth and turns the holder by half of it
// in degrees, and a dif that falls under 0.01 is 0 after its last turn.
TEST_F(Stage, ThePointerGoesHalfWayAndEachFrameDampsAndTurnsByHalfTheDif) {
    struct Case {
        const char* name;
        float pressX, fingerX, fingerY;
        float pointerX, pointerY, dif;  // after the update
        float turned, difAfterFrame;    // the holder's turn in degrees, dif after one frame
    };
    const std::vector<Case> cases = {
        {"finger to the right turns negative", 100.f, 140.f, 300.f, 120.f, 300.f, -20.f, -9.f, -18.f},
        {"finger to the left turns positive", 300.f, 200.f, 300.f, 250.f, 300.f, 50.f, 22.5f, 45.f},
        {"a vertical move does not turn", 100.f, 100.f, 500.f, 100.f, 400.f, 0.f, 0.f, 0.f},
        {"a tiny gap turns once, then stops", 100.f, 100.02f, 300.f, 100.01f, 300.f, -0.01f, -0.0045f, 0.f},
    };
    for (const Case& c : cases) {
        controller.Init();
        controller.Press({c.pressX, 300.f, 7.f});
        EXPECT_EQ(controller.pointer.z, 0.f) << c.name;
        controller.UpdatePosition({c.fingerX, c.fingerY, 5.f});
        EXPECT_NEAR(controller.pointer.x, c.pointerX, 1e-3f) << c.name;
        EXPECT_NEAR(controller.pointer.y, c.pointerY, 1e-3f) << c.name;
        EXPECT_EQ(controller.pointer.z, 0.f) << c.name;
        EXPECT_NEAR(controller.dif, c.dif, 1e-3f) << c.name;
        controller.UnPress();
        game->Frame();
        EXPECT_NEAR(YawOf(holder), c.turned, 1e-3f) << c.name;
        EXPECT_NEAR(controller.dif, c.difAfterFrame, 1e-4f) << c.name;
    }
}

// A finger that lifted no longer moves the pointer; a press with no touch reads (0, 0).
TEST_F(Stage, UpdatesNeedThePressAndNoTouchReadsTheOrigin) {
    controller.Init();
    controller.UpdatePosition({300.f, 0.f, 0.f});
    EXPECT_EQ(controller.dif, 0.f);
    auto& preview = holder.AddComponent<GachaPlayerPreview>();
    EXPECT_EQ(preview.GetInputPosition(), glm::vec3(0.f));
}

// Init faces the hero forward and forgets a turn still gliding and a finger still down, as
// does handing the controller to the preview.
TEST_F(Stage, InitResetsTheTurnAndThePointer) {
    controller.Init();
    controller.Press({0.f, 0.f, 0.f});
    controller.UpdatePosition({400.f, 0.f, 0.f});
    game->Frame();
    ASSERT_NE(controller.dif, 0.f);
    auto& preview = holder.AddComponent<GachaPlayerPreview>();
    preview.pointeDown = true;
    controller.Init();
    preview.Init(&controller);
    EXPECT_EQ(holder.GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(controller.dif, 0.f);
    EXPECT_FALSE(controller.pointeDown);
    EXPECT_FALSE(preview.pointeDown);
    game->Frame();
    EXPECT_EQ(holder.GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)) << "no leftover turn";
}

// The shipped game: the start spawns the stage from the assets configuration and binds its
// controller; the camera films its own layer into the 660 x 620 texture; the figure wears
// what is equipped and changes with it while the preview is open, not after.
struct Shipped : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    GachaCharRenderController& controller = game->Model<GachaCharRenderController>();

    engine::render::Camera3D& Camera() { return *controller._camera->GetComponent<engine::render::Camera3D>(); }
    bool Shown(const char* path) {
        engine::SceneObject* o = controller._characterHolder->Find(path);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(Shipped, TheStartSpawnsTheStageWhoseCameraDrawsTheFigureIntoTheTexture) {
    ASSERT_NE(controller._camera, nullptr);
    ASSERT_NE(controller._gachaEquip, nullptr);
    EXPECT_FALSE(controller._camera->ActiveSelf()) << "idle until a window opens it";
    EXPECT_EQ(Camera().targetTexture, controller.Canvas());
    EXPECT_EQ(Camera().targetSize, glm::ivec2(660, 620));

    auto& rt = game->Game().Runtime();
    engine::render::WorldRenderer renderer;
    engine::render::NullWorldBackend backend;
    renderer.Render(engine::render::RenderWorld::Of(rt), backend, {540.f, 960.f}, {540, 960}, 0.f);
    for (const auto& d : backend.LastDraws()) EXPECT_NE(d.target, controller.Canvas()) << "a closed preview draws nothing";

    controller.Init();
    game->Frame();
    renderer.Render(engine::render::RenderWorld::Of(rt), backend, {540.f, 960.f}, {540, 960}, 0.f);
    int figure = 0;
    for (const auto& d : backend.LastDraws()) figure += d.target == controller.Canvas() ? 1 : 0;
    EXPECT_GT(figure, 5) << "the hero's parts";
    auto* main = engine::render::RenderWorld::Of(rt).MainCamera();
    EXPECT_NE(main, &Camera()) << "the screen keeps its own camera";
}

TEST_F(Shipped, TheFigureWearsTheEquippedGearAndFollowsChangesOnlyWhileOpen) {
    auto& gear = game->Model<GachaItemsModel>();
    GachaItem* cap = gear.AddNewItem("cap_1");
    ASSERT_NE(cap, nullptr);
    gear.EquipItem(*cap);
    controller.Init();
    EXPECT_TRUE(Shown("Figure/Root/Head/GachaHead/Band_cap_1")) << "worn before the opening";

    GachaItem* beanie = gear.AddNewItem("cap_2");
    gear.EquipItem(*beanie);
    EXPECT_TRUE(Shown("Figure/Root/Head/GachaHead/Band_cap_2"));
    EXPECT_FALSE(controller._characterHolder->Find("Figure/Root/Head/GachaHead/Band_cap_1")->ActiveSelf()) << "re-dressed";

    controller.Release();
    gear.EquipItem(*cap);
    EXPECT_TRUE(controller._characterHolder->Find("Figure/Root/Head/GachaHead/Band_cap_2")->ActiveSelf())
        << "a closed preview stops following";
    controller.Init();
    EXPECT_TRUE(Shown("Figure/Root/Head/GachaHead/Band_cap_1")) << "and catches up at the next opening";
}

// A finger dragged across the window's raw image piece through the UI event system turns the
// hero; after the lift he glides to a stop.
TEST_F(Shipped, ADragAcrossTheRawImageTurnsTheHeroWhoGlidesToAStop) {
    auto& rt = game->Game().Runtime();
    auto& canvas = rt.Scenes().CreateObject("PreviewCanvas");
    canvas.AddComponent<engine::Canvas>().sortOrder = 9000;
    auto& full = canvas.AddComponent<engine::RectTransform>();
    full.anchorMin = {0.f, 0.f};
    full.anchorMax = {1.f, 1.f};
    full.sizeDelta = {0.f, 0.f};
    // The window's piece, as the inventory window places it; centred, 440 x 413.
    auto piece = rt.GetAssets().LoadTemplate("Windows", "GachaCharacterPreview");
    ASSERT_TRUE(piece);
    engine::SceneObject* view = engine::TemplateLoader::Instantiate(rt, *piece, &canvas, nullptr);
    ASSERT_NE(view, nullptr);
    auto* image = view->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture, controller.Canvas());
    ASSERT_NE(view->GetComponent<GachaPlayerPreview>(), nullptr);
    auto& preview = *view->GetComponent<GachaPlayerPreview>();
    controller.Init();
    preview.Init(&controller);

    game->Drag({200.f, 480.f}, {240.f, 480.f}, 8);  // small: the yaw reads within +-90 degrees
    const float turned = YawOf(*controller._characterHolder);
    EXPECT_LT(turned, -5.f) << "a drag to the right turns him one way";
    EXPECT_FALSE(controller.pointeDown);
    int frames = 0;
    for (; frames < 400 && controller.dif != 0.f; ++frames) game->Frame();
    EXPECT_EQ(controller.dif, 0.f);
    const float stopped = YawOf(*controller._characterHolder);
    EXPECT_LT(stopped, turned) << "he glides on after the lift";
    game->Frame();
    EXPECT_EQ(YawOf(*controller._characterHolder), stopped);
}

}  // namespace

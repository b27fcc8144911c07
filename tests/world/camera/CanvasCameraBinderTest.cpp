#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayers.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "world/camera/CameraController.h"
#include "world/camera/DataBinder_MainCamera_SetToCanvas.h"

namespace campfire {
namespace {

// On the island: the canvas goes to camera mode in front of the rig's camera at its distance
// and layer, follows each new rig, and a binder without a canvas says so and changes nothing.
TEST(CanvasCameraBinder, TheCanvasFollowsTheCurrentRigsCamera) {
    auto game = testing::TestGame::BootOnTheIsland();
    auto& rt = game->Game().Runtime();
    ASSERT_NE(CameraController::Current(rt), nullptr);
    auto& o = rt.Scenes().CreateObject("CameraCanvas");
    o.SetActive(false);
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingLayer = engine::SortingLayers::kCameraUiOverlay;
    auto& binder = o.AddComponent<DataBinder_MainCamera_SetToCanvas>();
    binder._canvasDistance = 7.f;
    o.SetActive(true);
    game->Frame();
    EXPECT_EQ(canvas.renderMode, engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingLayer, engine::SortingLayers::kDefault) << "the third-from-last layer, or the first of fewer";
    EXPECT_EQ(binder.CanvasCamera(), CameraController::Current(rt));
    EXPECT_FLOAT_EQ(binder.PlaneDistance(), 7.f);

    // Two rigs made one after the other, as a scene change makes them.
    auto& rigs = CameraController::RigsOf(rt);
    for (int rig = 0; rig < 2; ++rig) {
        SCOPED_TRACE(rig);
        auto& next = rt.Scenes().CreateObject("NextRig").AddComponent<engine::render::Camera3D>();
        rigs.current = &next;
        rigs.onCameraChanged.Raise();
        rigs.onCameraChanged.Clear();
        EXPECT_EQ(binder.CanvasCamera(), &next);
        game->Frame();
    }

    o.SetActive(false);  // disabled: deaf to the next rig
    auto* before = binder.CanvasCamera();
    rigs.current = nullptr;
    rigs.onCameraChanged.Raise();
    EXPECT_EQ(binder.CanvasCamera(), before);

    testsupport::ExpectLog("binds the camera to a canvas but has none");
    auto& bare = rt.Scenes().CreateObject("NoCanvas");
    bare.AddComponent<DataBinder_MainCamera_SetToCanvas>();
    game->Frame();
}

}  // namespace
}  // namespace campfire

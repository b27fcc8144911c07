/*
 * Boots whole games and reads back what the start sequence leaves in CameraController: the scene
 * entry, the look point and the projection. The current camera and its change event are reached
 * through a runtime, so the second test runs two games side by side, then swaps rigs inside the
 * first. The last test checks the listener's offset twice, first as a plain function of three zoom
 * numbers and then on the listener of a booted game after real zoom changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/harness/TestGame.h"
#include "world/camera/AudioListenerController.h"
#include "world/camera/CameraController.h"

namespace {

using campfire::AudioListenerController;
using campfire::CameraController;

TEST(SetupCamera, TheStartSequenceAppliesTheIslandsCameraEntry) {
    auto game = campfire::testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& camera = game->Model<campfire::CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    EXPECT_EQ(camera.SceneConfig()->Scene, campfire::Constants::Scenes::Maps::Map_1);
    // Only x and z are compared, so the height of the look point is left open.
    const glm::vec3 look = camera.GetCameraLookPoint();
    EXPECT_NEAR(look.x, 4.5f, 1e-3f);
    EXPECT_NEAR(look.z, -1.f, 1e-3f);
    EXPECT_TRUE(camera.IsOrthographic());
}

// The game's rig names its camera as the current one, and a subscriber to the change hears the
// next rig once only. Both belong to the one game: another game in the process has its own.
TEST(SetupCamera, TheRigsCameraIsCurrentAndTheChangeIsHeardOnce) {
    int heard = 0;
    auto game = std::make_unique<campfire::testing::TestGame>(campfire::testing::TestGame::Options{});
    auto& runtime = game->Game().Runtime();
    // The game is built by hand, not with Boot, so that this subscription is in place before Start
    // brings up the first rig. The lambda writes to heard by reference, which is why heard is
    // declared ahead of the game.
    auto heardCameraChanged = CameraController::OnCameraChanged(runtime).Subscribe([&] { ++heard; });
    game->Start();
    for (int i = 0; i < 1200 && !game->StartSequenceFinished(); ++i) game->Frame();
    auto& camera = game->Model<CameraController>();
    ASSERT_NE(camera._cameraTransform, nullptr);
    EXPECT_EQ(CameraController::Current(runtime), camera._cameraTransform->GetComponent<engine::render::Camera3D>());
    EXPECT_NE(CameraController::Current(runtime), nullptr);
    EXPECT_EQ(heard, 1);

    auto other = std::make_unique<campfire::testing::TestGame>(campfire::testing::TestGame::Options{});
    EXPECT_EQ(CameraController::Current(other->Game().Runtime()), nullptr) << "a second game has no rig yet";
    EXPECT_FALSE(CameraController::OnCameraChanged(other->Game().Runtime()).HasSubscribers());
    other.reset();
    EXPECT_NE(CameraController::Current(runtime), nullptr) << "the first game's rig stays its own";

    auto& scenes = runtime.Scenes();
    auto& rig = scenes.CreateObject("SecondRig");
    // The rig stays inactive while it is put together: _cameraTransform must be set before
    // activation, since activating it is what makes its camera current.
    rig.SetActive(false);
    auto& second = rig.AddComponent<CameraController>();
    auto& lens = scenes.CreateObject("Camera", &rig);
    auto& secondCamera = lens.AddComponent<engine::render::Camera3D>();
    second._cameraTransform = &lens;
    rig.SetActive(true);
    EXPECT_EQ(CameraController::Current(runtime), &secondCamera);
    EXPECT_EQ(heard, 1) << "the subscriber was dropped after the first rig";
    // Destruction is only requested here; the frame that follows carries it out, and by then the
    // current camera must be null again.
    scenes.RequestDestroy(rig);
    game->Frame();
    EXPECT_EQ(CameraController::Current(runtime), nullptr) << "no pointer to a rig that is gone";
}

// The listener under the game's camera moves back as the view zooms out: 0 at the close zoom,
// MaxPositionZ at the far one.
TEST(SetupCamera, TheAudioListenerFollowsTheZoom) {
    struct Case {
        float zoom, close, far, z;
    };
    // Zoom 35 is halfway from 15 to 55, so the listener sits at half of -30, which is -15. Equal
    // close and far zooms leave no range to divide by and must give 0.
    for (const Case c : {Case{15.f, 15.f, 55.f, 0.f}, Case{55.f, 15.f, 55.f, -30.f}, Case{35.f, 15.f, 55.f, -15.f},
                         Case{20.f, 20.f, 20.f, 0.f}})
        EXPECT_FLOAT_EQ(AudioListenerController::PositionZ(c.zoom, c.close, c.far), c.z) << c.zoom << " " << c.close << " " << c.far;

    auto game = campfire::testing::TestGame::Boot();
    auto* listener = game->Game().Runtime().Scenes().FindObjectOfType<AudioListenerController>();
    ASSERT_NE(listener, nullptr) << "the game scene's camera carries it";
    auto& camera = game->Model<CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    const auto zoom = camera.SceneConfig()->ZoomConfig;
    camera.SetZoom(zoom.ZoomFar, true);
    game->Frame();
    EXPECT_NEAR(listener->GetTransform().LocalPosition().z, AudioListenerController::MaxPositionZ, 0.5f);
    camera.SetZoom(zoom.ZoomClose, true);
    game->Frame();
    EXPECT_NEAR(listener->GetTransform().LocalPosition().z, 0.f, 0.5f);
}

}  // namespace

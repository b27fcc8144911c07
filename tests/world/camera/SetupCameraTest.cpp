#include <gtest/gtest.h>

#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"

namespace {

TEST(SetupCamera, TheStartSequenceAppliesTheIslandsCameraEntry) {
    auto game = campfire::testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& camera = game->Model<campfire::CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    EXPECT_EQ(camera.SceneConfig()->Scene, campfire::Constants::Scenes::Maps::Map_1);
    const glm::vec3 look = camera.GetCameraLookPoint();
    EXPECT_NEAR(look.x, 4.5f, 1e-3f);
    EXPECT_NEAR(look.z, -1.f, 1e-3f);
    EXPECT_TRUE(camera.IsOrthographic());
}

}  // namespace

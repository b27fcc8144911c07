#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"

namespace {

using campfire::testing::TestGame;

// The finger reaches the rig through the input service: a drag across the island moves the view.
TEST(CameraTouch, ADragOnTheIslandMovesTheLookPoint) {
    auto game = TestGame::BootOnTheIsland();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& camera = game->Model<campfire::CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    const glm::vec3 before = camera.GetCameraLookPoint();

    game->Drag({270.f, 700.f}, {270.f, 400.f}, 6, 1.0);  // then the glide comes to rest

    const glm::vec3 after = camera.GetCameraLookPoint();
    EXPECT_GT(glm::length(after - before), 1.f) << "the view moved with the finger";
}

}  // namespace

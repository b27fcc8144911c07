#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputQueue.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"

namespace {

using campfire::testing::TestGame;
using P = engine::input::PointerEvent;

// The finger reaches the rig through the input service: a drag across the island moves the view.
TEST(CameraTouch, ADragOnTheIslandMovesTheLookPoint) {
    auto game = TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    game->Advance(9.0);  // the cutscene hands over to the island
    auto& camera = game->Model<campfire::CameraController>();
    ASSERT_TRUE(camera.HasSceneConfig());
    const glm::vec3 before = camera.GetCameraLookPoint();

    auto& input = game->Game().Runtime().Input();
    input.Push(P{P::Phase::Down, 0, 270.f, 700.f});
    game->Frame();
    for (float y = 650.f; y >= 400.f; y -= 50.f) {
        input.Push(P{P::Phase::Move, 0, 270.f, y});
        game->Frame();
    }
    input.Push(P{P::Phase::Up, 0, 270.f, 400.f});
    game->Advance(1.0);  // the glide comes to rest

    const glm::vec3 after = camera.GetCameraLookPoint();
    EXPECT_GT(glm::length(after - before), 1.f) << "the view moved with the finger";
}

}  // namespace

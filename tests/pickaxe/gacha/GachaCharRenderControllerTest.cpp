#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "tests/harness/TestGame.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

struct Preview : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    engine::SceneObject& holder = game->Game().Runtime().Scenes().CreateObject("Holder");
    engine::SceneObject& camera = game->Game().Runtime().Scenes().CreateObject("Camera");
    GachaCharRenderController& controller = Make();

    GachaCharRenderController& Make() {
        auto& o = game->Game().Runtime().Scenes().CreateObject("Stage");
        auto& c = o.AddComponent<GachaCharRenderController>();
        c._characterHolder = &holder;
        c._camera = &camera;
        return c;
    }
    float Yaw() const { return glm::degrees(glm::yaw(holder.GetTransform().LocalRotation())); }
};

// A drag turns the hero, who glides on after the finger lifts and comes to a stop; a finger
// resting still stops him as well.
TEST_F(Preview, ADragTurnsAndGlidesToAStopAndARestingFingerStopsIt) {
    controller.Init();
    EXPECT_TRUE(camera.ActiveSelf());
    controller.Press({100.f, 300.f, 0.f});
    for (int i = 0; i < 10; ++i) {
        controller.UpdatePosition({100.f + 20.f * static_cast<float>(i + 1), 300.f, 0.f});
        game->Frame();
    }
    EXPECT_LT(controller.dif, 0.f) << "the finger runs ahead of the smoothed pointer to the right";
    EXPECT_GT(std::fabs(Yaw()), 1.f);
    controller.UnPress();
    float last = Yaw();
    int frames = 0;
    for (; frames < 300 && controller.dif != 0.f; ++frames) game->Frame();
    EXPECT_EQ(controller.dif, 0.f) << "it glides to a stop";
    EXPECT_GT(frames, 10) << "and does not stop dead";
    EXPECT_NE(Yaw(), last);
    last = Yaw();
    game->Frame();
    EXPECT_EQ(Yaw(), last);

    // A finger resting still: the smoothed pointer catches it and the turn dies away.
    controller.Press({200.f, 300.f, 0.f});
    controller.UpdatePosition({260.f, 300.f, 0.f});
    for (int i = 0; i < 80 && controller.dif != 0.f; ++i) {
        controller.UpdatePosition({260.f, 300.f, 0.f});
        game->Frame();
    }
    EXPECT_EQ(controller.dif, 0.f);
}

// Each opening faces the hero forward again; the release puts the camera away.
TEST_F(Preview, ReopeningFacesForward) {
    controller.Init();
    controller.Press({0.f, 0.f, 0.f});
    controller.UpdatePosition({300.f, 0.f, 0.f});
    game->Frame();
    ASSERT_NE(holder.GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    controller.Release();
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_FALSE(holder.ActiveSelf());
    controller.Init();
    EXPECT_EQ(holder.GetTransform().LocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(controller.dif, 0.f);
}

}  // namespace

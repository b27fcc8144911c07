/*
 * Instantiates each shipped world-space canvas template in a booted game and compares its rotation
 * with the island camera's after one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"
#include "world/hud/UICanvasToCamera.h"

namespace campfire {
namespace {

// The shipped world-space canvases (storage income, resource drop, campfire banner) turn to the
// island camera when they start.
TEST(WorldCanvases, TheShippedWorldCanvasesFaceTheCamera) {
    auto game = testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& rt = game->Game().Runtime();
    auto* camera = rt.Scenes().FindObjectOfType<CameraController>();
    ASSERT_NE(camera, nullptr);
    const glm::quat view = camera->CurrentRotation();
    // With an unrotated camera, a canvas that never turned would pass as well, so the view must
    // differ clearly from no rotation.
    ASSERT_GT(std::abs(glm::angle(view)), 0.1f) << "the island camera looks down at the map";
    for (const char* name : {"WorldStorageIncome", "WorldResourceDrop", "CampfireUpgradeBanner"}) {
        SCOPED_TRACE(name);
        auto tmpl = rt.GetAssets().LoadTemplate("Templates", name);
        ASSERT_NE(tmpl, nullptr);
        engine::SceneObject* o = engine::TemplateLoader::Instantiate(rt, *tmpl, nullptr, nullptr);
        ASSERT_NE(o, nullptr);
        // The canvas turns when it starts, so a frame has to run before its rotation is read.
        game->Frame();
        std::vector<UICanvasToCamera*> facing;
        o->GetComponentsInChildren(facing, true);
        ASSERT_EQ(facing.size(), 1u);
        const glm::quat q = facing[0]->GetTransform().Rotation();
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // its absolute value is near 1 only when both face alike.
        EXPECT_NEAR(std::abs(glm::dot(q, view)), 1.f, 1e-4f);
        o->Destroy();
    }
}

}  // namespace
}  // namespace campfire

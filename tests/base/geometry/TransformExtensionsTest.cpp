/*
 * Checks the scene helpers on a real runtime: removing children, finding the ground point a camera
 * looks at, and picking random points in a scaled box. Each test gets its own runtime and root
 * object, moves or fills that root, and reads the result back from it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "base/geometry/TransformExtensions.h"
#include "engine/scene/Transform.h"

namespace {

using campfire::TransformExtensions;

struct TransformFixture : ::testing::Test {
    // root is created through rt, so rt has to stay declared above it.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& root = rt.Scenes().CreateObject("root");
};

TEST_F(TransformFixture, DestroyChildrenRemovesEveryDirectChildAtTheEndOfTheFrame) {
    // Both rounds share one root, so the second also shows that it can take new children after
    // being emptied.
    for (bool deep : {false, true}) {
        for (int i = 0; i < 3; ++i) {
            auto& child = rt.Scenes().CreateObject("child", &root);
            rt.Scenes().CreateObject("grandchild", &child);
        }
        root.Child(1).SetActive(false);  // inactive ones go too
        if (deep)
            TransformExtensions::exDestroyChildrenNow(root.GetTransform(), deep);
        else
            TransformExtensions::exDestroyChildren(root.GetTransform(), deep);
        // Removal waits for the end of the frame, so the count is read only after a tick.
        rt.Tick(16667);
        EXPECT_EQ(root.ChildCount(), 0u) << deep;
        EXPECT_FALSE(root.IsDestroyed());
    }
}

TEST_F(TransformFixture, ALookingDownCameraFindsItsGroundPoint) {
    auto& tr = root.GetTransform();
    tr.SetPosition({2.f, 10.f, 0.f});
    // The right-hand factor acts first: the view tips down by 45 degrees and is then turned by 90
    // degrees towards +x. From height 10 that reaches the ground 10 units ahead, so x is 2 + 10 =
    // 12.
    tr.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(45.f), glm::vec3(1, 0, 0)));
    const glm::vec3 euler = TransformExtensions::EulerAngles(tr.Rotation());
    EXPECT_NEAR(euler.x, 45.f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.f, 1e-3f);
    const glm::vec3 look = TransformExtensions::exGetTransformLookPoint(tr);
    EXPECT_NEAR(look.x, 12.f, 1e-3f);  // facing +x, 10 units ahead at 45 degrees
    EXPECT_NEAR(look.z, 0.f, 1e-3f);
    EXPECT_EQ(look.y, 0.f);
}

TEST_F(TransformFixture, RandomPointsStayInsideTheScaledBox) {
    auto& tr = root.GetTransform();
    tr.SetPosition({5.f, 0.f, -5.f});
    tr.SetLocalScale({4.f, 0.f, 2.f});
    engine::Random random(3);
    for (int i = 0; i < 100; ++i) {
        // The scale is the full width, centred on the position: half of 4 either side of 5 gives 3
        // to 7, and half of 2 around -5 gives -6 to -4.
        const glm::vec3 p = TransformExtensions::exGetRandomPointOnPlane(tr, random);
        EXPECT_GE(p.x, 3.f);
        EXPECT_LE(p.x, 7.f);
        EXPECT_EQ(p.y, 0.f);
        EXPECT_GE(p.z, -6.f);
        EXPECT_LE(p.z, -4.f);
    }
}

}  // namespace

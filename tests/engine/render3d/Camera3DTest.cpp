/*
 * Checks the 3D camera's mapping between world and screen in both projections, and the order in
 * which the world lists its cameras. WorldToScreenPoint gives pixels with y running down and the
 * distance in front as z; ScreenPointToRay and ScreenToWorldPoint go the other way and must agree
 * with it. Tests that loop over several cameras destroy each one before making the next.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"

using engine::render::Camera3D;

namespace {
const glm::vec2 kScreen{540.f, 960.f};
}

using Camera3DTest = WorldFixture;

TEST_F(Camera3DTest, LooksAlongItsZAxisWithXToTheRightAndYUp) {
    for (bool ortho : {false, true}) {
        Camera3D& cam = CameraAt({0, 10, -10}, {0, 0, 0}, ortho);
        EXPECT_NEAR(glm::distance(cam.Forward(), glm::normalize(glm::vec3(0, -10, 10))), 0.f, 1e-5f);
        const glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 0}, kScreen);
        EXPECT_NEAR(centre.x, 270.f, 1e-2f);
        EXPECT_NEAR(centre.y, 480.f, 1e-2f);
        // The camera is 10 up and 10 back from the target, so the distance is the square root of
        // 100 + 100, about 14.14.
        EXPECT_NEAR(centre.z, std::sqrt(200.f), 1e-3f) << "z is the distance in front";
        const glm::vec3 right = cam.WorldToScreenPoint({1, 0, 0}, kScreen);
        EXPECT_GT(right.x, centre.x) << "world +x is on the right of a camera looking along +z";
        // (0, 1, 1) is at right angles to the view direction (0, -1, 1), so the point keeps the
        // centre's depth and moves straight up the screen.
        const glm::vec3 up = cam.WorldToScreenPoint({0, 1, 1}, kScreen);
        EXPECT_LT(up.y, centre.y) << "screen y runs down";
        cam.Object().Destroy();
        // Destroy alone leaves the removal pending; this carries it out before the next camera is
        // made.
        rt->Scenes().ProcessDestroyed();
    }
}

TEST_F(Camera3DTest, ScreenRaysAndWorldToScreenRoundTrip) {
    struct Case {
        bool ortho;
        float fovOrSize;
        glm::vec4 viewport;
    };
    // The last viewport covers x from 135 to 405 of the 540 pixels. Points such as x 10 and 530
    // lie outside it and must still make the round trip.
    for (const Case& c : {Case{false, 50.f, {0, 0, 1, 1}}, Case{true, 12.f, {0, 0, 1, 1}}, Case{false, 30.f, {0.25f, 0.5f, 0.5f, 0.5f}}}) {
        Camera3D& cam = CameraAt({3, 20, -15}, {4.5f, 0, -1}, c.ortho);
        // Both fields get the value, since each projection reads its own.
        cam.fieldOfView = c.fovOrSize;
        cam.orthographicSize = c.fovOrSize;
        cam.viewport = c.viewport;
        for (glm::vec2 screen : {glm::vec2(270, 480), glm::vec2(10, 20), glm::vec2(530, 950), glm::vec2(200, 700)}) {
            const engine::render::Ray ray = cam.ScreenPointToRay(screen, kScreen);
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            // A ray is one pixel seen at all depths, so near and far points on it must land on the
            // same spot.
            for (float along : {1.f, 25.f, 80.f}) {
                const glm::vec3 back = cam.WorldToScreenPoint(ray.At(along), kScreen);
                EXPECT_NEAR(back.x, screen.x, 0.05f) << "ortho " << c.ortho;
                EXPECT_NEAR(back.y, screen.y, 0.05f) << "ortho " << c.ortho;
            }
            // Here z is the depth in front of the camera, not the length along the ray.
            const glm::vec3 world = cam.ScreenToWorldPoint({screen.x, screen.y, 30.f}, kScreen);
            const glm::vec3 again = cam.WorldToScreenPoint(world, kScreen);
            EXPECT_NEAR(again.z, 30.f, 1e-3f);
            EXPECT_NEAR(again.x, screen.x, 0.05f);
            if (c.ortho) {
                EXPECT_NEAR(glm::dot(ray.direction, cam.Forward()), 1.f, 1e-5f) << "orthographic rays are parallel";
            }
        }
        cam.Object().Destroy();
        rt->Scenes().ProcessDestroyed();
    }
}

TEST_F(Camera3DTest, OrthographicSizeIsHalfTheViewHeightAndFovTheVerticalAngle) {
    Camera3D& cam = CameraAt({0, 0, -10}, {0, 0, 0}, true);
    cam.orthographicSize = 5.f;
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 5, 0}, kScreen).y, 0.f, 1e-3f);
    // Half the width is half the height times the aspect ratio: 5 * 540 / 960 = 2.8125 units reach
    // the right edge.
    EXPECT_NEAR(cam.WorldToScreenPoint({5.f * 540.f / 960.f, 0, 0}, kScreen).x, 540.f, 1e-2f);
    cam.orthographic = false;
    cam.fieldOfView = 90.f;
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 0}, kScreen).y, 0.f, 1e-2f) << "45 degrees up is the top edge";
    // Bad values still give finite matrices.
    cam.fieldOfView = -3.f;
    cam.nearClip = -1.f;
    cam.farClip = -5.f;
    // The aspect ratio of 0 is one more bad value, on top of the negative angle and clip
    // distances.
    const glm::mat4 p = cam.ProjectionMatrix(0.f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
}

TEST_F(Camera3DTest, TheWorldKnowsItsCamerasByDepthAndTheMainOne) {
    Camera3D& a = CameraAt({0, 1, 0}, {0, 0, 1});
    Camera3D& b = CameraAt({0, 1, 0}, {0, 0, 1});
    a.depth = 5;
    b.depth = -1;
    // Switching a off and on makes it join the world again after b; depth -1 must still come
    // before 5.
    a.SetEnabled(false);
    a.SetEnabled(true);
    ASSERT_EQ(World().Cameras().size(), 2u);
    EXPECT_EQ(World().Cameras()[0], &b);
    // With no camera marked as main, the first in depth order is used.
    EXPECT_EQ(World().MainCamera(), &b);
    a.main = true;
    EXPECT_EQ(World().MainCamera(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(World().Cameras().size(), 1u);
    // a still has its main flag, but a disabled camera does not count, so the choice falls back to
    // b.
    EXPECT_EQ(World().MainCamera(), &b);
}

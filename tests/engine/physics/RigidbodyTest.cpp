/*
 * Checks how a body falls, bounces, slides and goes to sleep when it is stepped by hand with a
 * fixed time step. The fixture places a body over a ground height; the tests push it with
 * impulses, call Step, and read height, velocity and sleep state back. The impulse comes first
 * because an untouched body is asleep, and Step leaves a sleeping body where it is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../render3d/WorldFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

using engine::physics::Rigidbody;

struct RigidbodyTest : WorldFixture {
    // The ground height is set before the first step, so a body that starts at -49 over ground at
    // -50 has one unit to fall.
    Rigidbody& Body(glm::vec3 position, float groundY = 0.f) {
        auto& body = Object("Piece", position).AddComponent<Rigidbody>();
        body.groundY = groundY;
        return body;
    }
    // Steps until the body sleeps or the time runs out; the lowest height it reached.
    float RunUntilAsleep(Rigidbody& body, float dt, float seconds) {
        float lowest = std::numeric_limits<float>::max();
        for (float t = 0.f; t < seconds && !body.IsSleeping(); t += dt) {
            body.Step(dt);
            lowest = std::min(lowest, body.GetTransform().Position().y);
        }
        return lowest;
    }
};

// Dropped or thrown, at any ground height and frame rate: the body stops on the ground, never
// under it, and falls asleep still.
TEST_F(RigidbodyTest, AThrownPieceComesToRestOnItsGroundAndSleeps) {
    struct Case {
        glm::vec3 start, impulse;
        float groundY, dt;
    };
    // Covers a plain drop, a throw with sideways speed, ground below zero, a start exactly on the
    // ground with a coarse step, and a push downwards from above raised ground.
    const Case cases[] = {
        {{0.f, 3.f, 0.f}, {0.f, 0.f, 0.f}, 0.f, 1.f / 60.f},
        {{400.f, 1.f, 10.f}, {3.f, 15.f * 0.2f, -2.f}, 0.f, 1.f / 60.f},
        {{0.f, -49.f, 0.f}, {0.f, 5.f, 0.f}, -50.f, 1.f / 30.f},
        {{1.f, 0.f, 1.f}, {15.f, 3.f, 0.f}, 0.f, 0.1f},
        {{0.f, 8.f, 0.f}, {0.f, -20.f, 0.f}, 2.5f, 1.f / 60.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ground " << c.groundY << " dt " << c.dt << " impulse y " << c.impulse.y);
        Rigidbody& body = Body(c.start, c.groundY);
        body.AddImpulse(c.impulse);
        // A body still asleep would skip the loop in RunUntilAsleep and yield the largest float,
        // so the height check below would pass without a single step.
        ASSERT_FALSE(body.IsSleeping());
        const float lowest = RunUntilAsleep(body, c.dt, 20.f);
        EXPECT_TRUE(body.IsSleeping());
        EXPECT_GE(lowest, c.groundY);
        EXPECT_FLOAT_EQ(body.GetTransform().Position().y, c.groundY);
        EXPECT_EQ(body.velocity, glm::vec3(0.f));
        // Asleep, it stays where it lies.
        const glm::vec3 rest = body.GetTransform().Position();
        body.Step(c.dt);
        EXPECT_EQ(body.GetTransform().Position(), rest);
    }
}

TEST_F(RigidbodyTest, ALandingBouncesBackAShareOfItsSpeedAndGroundFrictionSlowsTheSlide) {
    Rigidbody& body = Body({0.f, 0.01f, 0.f});
    body.AddImpulse({4.f, -10.f, 0.f});
    // Gravity is added before the move: -10 - 9.81 * 0.01 = -10.0981, which would carry the body
    // from 0.01 to about -0.09. It is put back on the ground at 0 and its speed turned round,
    // scaled by bounce.
    body.Step(0.01f);
    ASSERT_FLOAT_EQ(body.GetTransform().Position().y, 0.f);
    EXPECT_NEAR(body.velocity.y, (10.f + 9.81f * 0.01f) * body.bounce, 1e-4f);
    EXPECT_NEAR(body.velocity.x, 4.f * body.friction, 1e-5f);
    EXPECT_FALSE(body.IsSleeping()) << "a body that has just landed is still moving";
}

TEST_F(RigidbodyTest, ASlideStaysAwakeUntilItSlowsAndAnImpulseWakesASleepingBody) {
    Rigidbody& body = Body({0.f, 0.f, 0.f});
    body.friction = 1.f;  // an icy floor: the slide never slows
    body.AddImpulse({2.f, 0.f, 0.f});
    // Two seconds at speed 2 cover about 4 units, so the limit of 3 below leaves room for
    // rounding.
    for (int i = 0; i < 120; ++i) body.Step(1.f / 60.f);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(body.GetTransform().Position().x, 3.f);

    body.friction = 0.6f;
    RunUntilAsleep(body, 1.f / 60.f, 5.f);
    ASSERT_TRUE(body.IsSleeping());
    const float x = body.GetTransform().Position().x;
    body.AddImpulse({0.f, 15.f, 0.f});
    EXPECT_FALSE(body.IsSleeping());
    body.Step(1.f / 60.f);
    EXPECT_GT(body.GetTransform().Position().y, 0.f);
    // The sideways speed must be gone once the body sleeps, or the upward push would also set it
    // sliding again.
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, x);
}

TEST_F(RigidbodyTest, AnUnsteppedBodyStartsAsleepAndAHeavierOneTakesLessFromAnImpulse) {
    Rigidbody& light = Body({0.f, 5.f, 0.f});
    // Five units above its ground and still not falling: gravity does not act until an impulse
    // wakes the body.
    light.Step(0.1f);
    EXPECT_TRUE(light.IsSleeping());
    EXPECT_FLOAT_EQ(light.GetTransform().Position().y, 5.f);
    Rigidbody& heavy = Body({0.f, 5.f, 0.f});
    heavy.mass = 4.f;
    light.AddImpulse({0.f, 8.f, 0.f});
    heavy.AddImpulse({0.f, 8.f, 0.f});
    EXPECT_FLOAT_EQ(light.velocity.y, 8.f);
    // The impulse is divided by the mass, 8 / 4 = 2. No step follows the impulses, so gravity has
    // not changed either speed yet.
    EXPECT_FLOAT_EQ(heavy.velocity.y, 2.f);
}

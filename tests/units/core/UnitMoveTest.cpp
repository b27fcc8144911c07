#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/units/core/UnitRig.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A 20 x 20 field with a wall across z = 0 from the west edge to x = 5, and a walled pen in the
// north-east corner that nothing reaches.
struct MoveRig : unit_testing::UnitRig {
    Unit* unit = nullptr;
    UnitMove* move = nullptr;

    MoveRig() {
        auto& ground = rt->Scenes().CreateObject("Ground");
        ground.SetActive(false);
        auto& r = ground.AddComponent<engine::render::MeshRenderer>();
        r.SetShape("quad", engine::render::MeshParams{.numbers = {{"width", 20.f}, {"depth", 20.f}}});
        ground.AddComponent<engine::nav::NavSurface>();
        ground.SetActive(true);
        Wall({-2.5f, 0.f, 0.f}, {15.f, 2.f, 1.f});
        Wall({7.f, 0.f, 6.f}, {0.6f, 2.f, 8.4f});
        Wall({8.6f, 0.f, 2.f}, {3.4f, 2.f, 0.6f});
        EXPECT_TRUE(engine::nav::NavWorld::Of(*rt).BuildFromScenes(rt->Scenes()));
        unit = &Make(eUnitType::Survivor, 1, {-5.f, 0.f, -6.f});
        unit->InitUnit();
        move = unit->Controllers().Move;
        SetSpeed(2.f);
    }
    void Wall(glm::vec3 at, glm::vec3 size) {
        auto& o = rt->Scenes().CreateObject("Wall");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::nav::NavObstacle>().size = size;
    }
    void SetSpeed(float speed) { unit->Controllers().Stats->SetStat(eUnitStats::Speed, UnitStat(speed)); }
    glm::vec3 Position() const { return unit->Position(); }
    eAnimState State() const { return unit->Controllers().Animate->State(); }
    // Frames until the move ends (at most `limit`), with the distance walked in each.
    std::vector<float> WalkToTheEnd(int limit = 2000) {
        std::vector<float> steps;
        while (move->IsMoving() && static_cast<int>(steps.size()) < limit) {
            const glm::vec3 before = Position();
            Frames();
            steps.push_back(glm::distance(before, Position()));
        }
        return steps;
    }
};

TEST_F(MoveRig, AStraightMoveAlreadyThereEndsWithinTheCall) {
    int completed = 0;
    move->MoveToPosition(Position() + glm::vec3(0.005f, 0.f, 0.f), true, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move->IsMoving());
    EXPECT_EQ(State(), eAnimState::Idle_0);
    EXPECT_EQ(move->MoveDirection(), glm::vec3(0.f));
}

// A completion that starts the next move at once keeps that move: the finished one clears its
// own state before it calls back.
TEST_F(MoveRig, AMoveStartedFromACompletionKeepsGoing) {
    const glm::vec3 far = Position() + glm::vec3(3.f, 0.f, 0.f);
    int second = 0;
    move->MoveToPosition(Position() + glm::vec3(0.005f, 0.f, 0.f), false, [&] { move->MoveToPosition(far, false, [&] { ++second; }); });
    EXPECT_TRUE(move->IsMoving());
    EXPECT_EQ(move->TargetPosition(), far);
    WalkToTheEnd();
    EXPECT_EQ(second, 1);
    EXPECT_LE(glm::distance(Position(), far), UnitMove::DistanceThreshold);
}

TEST_F(MoveRig, AStraightMoveReadsTheSpeedEveryFrameAndEndsOnItsTarget) {
    const glm::vec3 target = Position() + glm::vec3(3.f, 0.f, 0.f);
    int completed = 0;
    move->MoveToPosition(target, true, [&] { ++completed; });
    EXPECT_TRUE(move->IsMoving());
    EXPECT_EQ(State(), eAnimState::Walk);
    EXPECT_EQ(move->TargetPosition(), target);
    Frames(5);
    const glm::vec3 before = Position();
    SetSpeed(6.f);
    Frames();
    EXPECT_NEAR(glm::distance(before, Position()), 6.f * kFrame, 1e-3f) << "the new speed from the next frame";
    WalkToTheEnd();
    EXPECT_EQ(completed, 1);
    EXPECT_LE(glm::distance(Position(), target), UnitMove::DistanceThreshold);
    EXPECT_EQ(State(), eAnimState::Idle_0);
    EXPECT_EQ(unit->Controllers().Animate->WalkSpeed(), 0.f);
}

TEST_F(MoveRig, ANavigationMoveGoesRoundTheWallAtTheSpeedItStartedWith) {
    const glm::vec3 target{-5.f, 0.f, 6.f};
    int completed = 0;
    ASSERT_TRUE(move->MoveToPositionByNavmesh(target, true, false, [&] { ++completed; }));
    EXPECT_TRUE(move->IsMoving());
    EXPECT_EQ(State(), eAnimState::Walk);
    Frames(3);
    SetSpeed(10.f);  // read once, at the start
    const auto steps = WalkToTheEnd();
    ASSERT_FALSE(move->IsMoving());
    EXPECT_EQ(completed, 1);
    for (float s : steps) EXPECT_LE(s, 2.f * kFrame + 1e-3f) << "never more than one step a frame";
    float walked = 0.f;
    for (float s : steps) walked += s;
    EXPECT_GT(walked, 20.f) << "round the end of the wall";
    EXPECT_LE(glm::distance(Position(), target), 2.f * kFrame + 0.3f);
    EXPECT_EQ(State(), eAnimState::Idle_0);
}

// Points nearer together than a frame's step are passed in the frame they are reached, without
// the unit standing on them; the move ends within a step of its last point.
TEST_F(MoveRig, PointsNearerThanAStepArePassedOverInOneFrame) {
    SetSpeed(6.f);  // 0.1 a frame
    std::vector<glm::vec3> points;
    for (int i = 1; i <= 40; ++i) points.push_back(Position() + glm::vec3(0.03f * static_cast<float>(i), 0.f, 0.f));
    const glm::vec3 last = points.back();
    int completed = 0;
    move->MoveToPositionByPath(points, false, false, [&] { ++completed; });
    const auto steps = WalkToTheEnd();
    EXPECT_EQ(completed, 1);
    // The distance left toward a passed point is carried on to the next, so a dense line is
    // walked more slowly than a straight one, but it is walked.
    EXPECT_GE(steps.size(), 12u);
    EXPECT_LT(steps.size(), 60u);
    for (float s : steps) EXPECT_LE(s, 0.1f + 1e-4f);
    EXPECT_LE(glm::distance(Position(), last), 0.1f + 1e-4f);
    EXPECT_TRUE(move->PathPoints().empty());
}

TEST_F(MoveRig, ANavigationMoveWithNoPathLogsAndNeitherMovesNorCompletes) {
    testsupport::LogCapture logs;
    int completed = 0;
    const glm::vec3 start = Position();
    for (const glm::vec3& target : {glm::vec3(40.f, 0.f, 40.f), glm::vec3(std::nanf(""), 0.f, 0.f)}) {
        EXPECT_FALSE(move->MoveToPositionByNavmesh(target, true, false, [&] { ++completed; }));
        EXPECT_FALSE(move->IsMoving());
    }
    Frames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "Invalid path Walker"), 2);
}

TEST_F(MoveRig, StoppingLeavesTheAnimationAsItWasAndCompletesNothing) {
    int completed = 0;
    ASSERT_TRUE(move->MoveToPositionByNavmesh({5.f, 0.f, -6.f}, true, false, [&] { ++completed; }));
    move->LookSmoothTime({5.f, 0.f, 6.f}, 0.5f);
    Frames(4);
    move->StopAllMovement(false);
    EXPECT_FALSE(move->IsMoving());
    EXPECT_FALSE(move->IsRotating());
    EXPECT_EQ(State(), eAnimState::Walk);
    EXPECT_EQ(move->TargetPosition(), Position());
    Frames(10);
    EXPECT_EQ(completed, 0);
    move->StopAllMovement(true);
    EXPECT_EQ(State(), eAnimState::Idle_0);
}

TEST_F(MoveRig, DistancesAndReachAreMeasuredAlongTheMesh) {
    const glm::vec3 acrossTheWall{-5.f, 0.f, 6.f}, inThePen{9.f, 0.f, 5.f}, offTheMesh{40.f, 0.f, 40.f};
    EXPECT_GT(move->GetDistanceOnNavmesh(acrossTheWall), 20.f) << "round the wall, not the 12 straight through it";
    EXPECT_TRUE(move->CanReachDestination(acrossTheWall));
    EXPECT_EQ(move->GetNavmeshPath(acrossTheWall).size() >= 3, true);
    EXPECT_FALSE(move->CanReachDestination(inThePen));
    EXPECT_TRUE(move->GetNavmeshPath(inThePen).empty());
    EXPECT_LT(move->GetDistanceOnNavmesh(inThePen), 3.4028235e38f) << "the part found is measured";
    EXPECT_EQ(move->GetDistanceOnNavmesh(offTheMesh), 3.4028235e38f);
    EXPECT_EQ(move->GetDistanceOnNavmesh(offTheMesh), std::numeric_limits<float>::max());
}

TEST_F(MoveRig, SegmentedRoadsHoldPointsAStepApartAlongTheLine) {
    unit->Object().GetTransform().SetPosition({0.f, 0.f, 0.f});
    struct Case {
        std::vector<glm::vec3> in;
        float step;
        std::vector<glm::vec3> out;
    } cases[] = {
        {{{0, 0, 0}, {2, 0, 0}}, 0.6f, {{0, 0, 0}, {0.6f, 0, 0}, {1.2f, 0, 0}, {2, 0, 0}}},
        // the last stretch is longer than a step, at most two
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 0.5f, {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 0.3f, {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {0.9f, 0, 0}, {1, 0, 0.2f}, {1, 0, 0.5f}, {1, 0, 1}}},
        {{{3, 0, 0}}, 1.f, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}},  // one point: from where the unit stands
        {{{0, 0, 0}, {0.2f, 0, 0}}, 0.6f, {{0.2f, 0, 0}}},       // shorter than a step: its end
        {{{0, 0, 0}, {2, 0, 0}}, 0.f, {{0, 0, 0}, {2, 0, 0}}},    // no step: left as it is
    };
    for (const Case& c : cases) {
        std::vector<glm::vec3> points = c.in;
        move->GetSegmentedRoad(points, c.step);
        ASSERT_EQ(points.size(), c.out.size()) << c.step;
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(glm::distance(points[i], c.out[i]), 0.f, 1e-5f) << i;
    }
}

TEST_F(MoveRig, ATimedTurnEasesOverItsTimeAndASecondStartsWhereTheFirstStopped) {
    auto facing = [&] { return unit->Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f); };
    const glm::vec3 east = Position() + glm::vec3(5.f, 0.f, 0.f);
    move->LookSmoothTime(east, 0.5f);
    EXPECT_TRUE(move->IsRotating());
    Frames(15);  // a quarter second: more than half way, easing out
    const glm::vec3 half = facing();
    EXPECT_GT(half.x, 0.5f);
    EXPECT_LT(half.x, 0.99f);
    move->LookSmoothTime(Position() + glm::vec3(0.f, 0.f, -5.f), 0.5f);  // south, from here
    Frames();
    EXPECT_GT(facing().x, 0.4f) << "it starts from where the first turn stopped";
    Frames(40);
    EXPECT_FALSE(move->IsRotating());
    EXPECT_LT(facing().z, -0.99f);
    move->LookSmoothTime(Position() + glm::vec3(0.f, 0.f, -9.f), 0.5f);
    EXPECT_FALSE(move->IsRotating()) << "already facing it: over within the call";
}

// Once a walker faces its way its turn has settled; a rotation turned from outside (by another
// turn, or with the parent it hangs under) is turned back toward the way again.
TEST_F(MoveRig, ASettledWalkTurnsBackWhenItsRotationIsTurnedFromOutside) {
    auto& holder = rt->Scenes().CreateObject("Holder");
    holder.GetTransform().SetPosition({0.5f, 0.f, 0.25f});
    unit->Object().SetParent(&holder, true);
    const glm::vec3 east{1.f, 0.f, 0.f};
    auto facing = [&] { return unit->Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f); };
    struct Case {
        const char* name;
        std::function<void()> turn;
    } cases[] = {
        {"looked north", [&] { move->LookAt(Position() + glm::vec3(0.f, 0.f, 5.f)); }},
        {"parent turned", [&] { holder.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f))); }},
        {"parent turned back", [&] { holder.GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f)); }},
    };
    SetSpeed(1.f);
    move->MoveToPositionByPath({Position() + 14.f * east}, false, false, {});
    for (const Case& c : cases) {
        Frames(100);
        ASSERT_TRUE(move->IsMoving()) << c.name;
        ASSERT_GT(glm::dot(facing(), east), 0.9999f) << c.name << ": settled on its way";
        c.turn();
        ASSERT_LT(glm::dot(facing(), east), 0.1f) << c.name;
        Frames();
        EXPECT_GT(glm::dot(facing(), east), 0.1f) << c.name << ": turning back at once";
    }
    Frames(100);
    EXPECT_GT(glm::dot(facing(), east), 0.9999f);
}

// The routines go with the object when it is stored; initialised again it is idle, not moving.
TEST_F(MoveRig, AUnitStoredMidMoveAndMidTurnIsIdleWhenInitialisedAgain) {
    ASSERT_TRUE(move->MoveToPositionByNavmesh({5.f, 0.f, -6.f}, true, false, {}));
    move->LookSmoothTime({5.f, 0.f, 6.f}, 0.5f);
    Frames(3);
    unit->Object().SetActive(false);
    unit->Object().SetActive(true);
    unit->InitUnit();
    EXPECT_FALSE(move->IsMoving());
    EXPECT_FALSE(move->IsRotating());
    EXPECT_EQ(move->MoveDirection(), glm::vec3(0.f));
    EXPECT_EQ(move->TargetPosition(), Position());
    ASSERT_TRUE(move->MoveToPositionByNavmesh({5.f, 0.f, -6.f}, true, false, {}));
    EXPECT_TRUE(move->IsMoving()) << "and it walks again";
}

}  // namespace
}  // namespace campfire

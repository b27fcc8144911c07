/*
 * Exercises the claiming and releasing of stand points around an object. The fixture builds a
 * component whose points are child objects, and the tests request records from it, hand them back
 * and compare world positions. A record carries the index of its point, the point's position and
 * the position to face. Held points stay held until released, so the order of requests within a
 * test decides what the later queries return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/interactions/InteractionPoints.h"
#include "world/interactions/RemoteInteractionPoints.h"

namespace {

using campfire::InteractionPoints;

struct Ring : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 7}};

    // A component at `at` with stand points at the given offsets, in that order.
    template <class T = InteractionPoints>
    T& Make(glm::vec3 at, const std::vector<glm::vec3>& points) {
        auto& o = rt.Scenes().CreateObject("Deposit");
        o.GetTransform().SetLocalPosition(at);
        o.SetActive(false);  // authored fields are in place before the component wakes
        auto& c = o.AddComponent<T>();
        // List order matters: the index i becomes the ID that a handed-out record carries, and it
        // also settles ties.
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Created as a child of the component's object, so the offset is local: a component at
            // (4, 0, 4) with offset (1, 0, 0) has its point at (5, 0, 4) in the world.
            auto& p = rt.Scenes().CreateObject("Point_" + std::to_string(i), &o);
            p.GetTransform().SetLocalPosition(points[i]);
            c._interactionTransforms.push_back(&p);
        }
        o.SetActive(true);
        return c;
    }
};

TEST_F(Ring, NearestRequestsHandOutNearestFirstThenNoneAndTiesGoToTheEarlierPoint) {
    // Points 1 and 2 are equally near the origin; 1 comes first in the list.
    auto& ring = Make({10, 0, 0}, {{3, 0, 0}, {1, 0, 0}, {-1, 0, 0}});
    const glm::vec3 origin{10, 0, 0};
    std::vector<int> handed;
    for (int i = 0; i < 3; ++i) {
        auto p = ring.RequestInteractionPoint(origin);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->InteractObject, glm::vec3(10, 0, 0));
        handed.push_back(p->ID);
    }
    // The distances from the origin are 3, 1 and 1, so point 1 goes first, then point 2, and point
    // 0 only when nothing nearer is left.
    EXPECT_EQ(handed, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(ring.HasFreeInteractionPoint());
    EXPECT_FALSE(ring.RequestInteractionPoint(origin).has_value()) << "nothing free: nothing handed out";
    EXPECT_FALSE(ring.RequestInteractionPoint().has_value());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ring.IsFree(i)) << "an empty request frees nobody's point";
}

TEST_F(Ring, ReleasedPointsComeBackAndOnlyTheirOwnHandlerTakesThem) {
    auto& ring = Make({0, 0, 0}, {{1, 0, 0}, {0, 0, 5}});
    auto& other = Make({0, 0, 0}, {{1, 0, 0}});
    auto first = ring.RequestInteractionPoint(glm::vec3(2, 0, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->InteractPoint, glm::vec3(1, 0, 0));
    auto theirs = other.RequestInteractionPoint(glm::vec3(2, 0, 0));
    ASSERT_TRUE(theirs);

    // Both records have ID 0, so the index alone cannot identify the owner; the ring has to ignore
    // a record it did not hand out.
    ring.ClearInteractionPoint(*theirs);  // another ring's record, same index
    EXPECT_FALSE(ring.IsFree(0));
    // The record finds its own handler, so no ring is passed; the other ring's point 0 stays held.
    first->Release();
    EXPECT_TRUE(ring.IsFree(0));
    EXPECT_FALSE(other.IsFree(0));
    EXPECT_EQ(ring.RequestInteractionPoint(glm::vec3(2, 0, 0))->ID, 0) << "the same point again";
}

TEST_F(Ring, PositionQueriesWhenPointsAreHeldOrMissing) {
    auto& ring = Make({4, 0, 4}, {{1, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(ring.RequestInteractionPoint(glm::vec3(5, 0, 4)));
    EXPECT_EQ(ring.GetClosestSpot(glm::vec3(5, 0, 4)), glm::vec3(5, 0, 4)) << "held points count as spots";
    EXPECT_EQ(ring.GetNextFreePointPosition(), glm::vec3(4, 0, 5));
    EXPECT_EQ(ring.GetRandomFreePointPosition(), glm::vec3(4, 0, 5));
    EXPECT_TRUE(ring.HasAnyUnitAssigned());
    // Takes the one point still free, so the two queries below run with everything held and show
    // their different fallbacks: own position against the zero vector.
    ASSERT_TRUE(ring.RequestInteractionPoint());
    EXPECT_EQ(ring.GetNextFreePointPosition(), glm::vec3(4, 0, 4)) << "none free: its own position";
    EXPECT_EQ(ring.GetRandomFreePointPosition(), glm::vec3(0.f));

    auto& empty = Make({2, 0, 2}, {});
    EXPECT_FALSE(empty.HasFreeInteractionPoint());
    EXPECT_FALSE(empty.HasAnyUnitAssigned());
    // With no points at all, both spot queries fall back to the component's own position.
    EXPECT_EQ(empty.GetClosestSpot(glm::vec3(0.f)), glm::vec3(2, 0, 2));
    EXPECT_EQ(empty.GetRandomSpot(), glm::vec3(2, 0, 2));
}

TEST_F(Ring, RemotePointsFaceTheirTargetButStandAtTheirPoints) {
    auto& remote = Make<campfire::RemoteInteractionPoints>({0, 0, 0}, {{1, 0, 1}});
    auto& target = rt.Scenes().CreateObject("Anvil");
    target.GetTransform().SetLocalPosition({7, 0, 7});
    remote._interactionTarget = &target;  // read at each request
    auto p = remote.RequestInteractionPoint(glm::vec3(0.f));
    ASSERT_TRUE(p);
    // The facing position comes from the target, not from the component at the origin.
    EXPECT_EQ(p->InteractObject, glm::vec3(7, 0, 7));
    EXPECT_EQ(p->InteractPoint, glm::vec3(1, 0, 1));
}

}  // namespace

/*
 * Checks ray queries against sphere, box and capsule colliders placed in a real runtime's scene.
 * Each test puts colliders at chosen points, casts rays through the physics world and compares
 * distance, normal, order or the collider that was hit. RaycastAll returns a list of the hits,
 * while Raycast fills a buffer of the caller's and returns how many it wrote. Shape sizes are set
 * after the collider is added, so a query has to go by the values of the moment.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "../render3d/WorldFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

using namespace engine::physics;
using engine::render::Ray;

struct RaycastTest : WorldFixture {
    PhysicsWorld& Physics() { return PhysicsWorld::Of(*rt); }
    // Makes an object with one collider of type C and returns the collider, so that a test can set
    // its size. The angles are in degrees and are turned into radians here. Layer, rotation and
    // scale are in place before the component is added.
    template <class C>
    C& Put(glm::vec3 position, int layer = 0, glm::vec3 euler = glm::vec3(0.f), glm::vec3 scale = glm::vec3(1.f)) {
        auto& o = Object("Collider", position);
        o.SetLayer(layer);
        o.GetTransform().SetLocalRotation(glm::quat(glm::radians(euler)));
        o.GetTransform().SetLocalScale(scale);
        return o.AddComponent<C>();
    }
};

TEST_F(RaycastTest, EachShapeIsHitWhereTheRayEntersIt) {
    struct Case {
        std::string what;
        Ray ray;
        float distance;
        glm::vec3 normal;
    };
    // The scale is uneven on purpose: the ray from above runs along y, where the scale is 1, and
    // still has to meet a radius of 2.
    auto& sphere = Put<SphereCollider>({0, 0, 10}, 0, {}, {2, 1, 1});
    sphere.radius = 1.f;  // scaled by the largest scale: 2
    auto& box = Put<BoxCollider>({20, 0, 30}, 0, {0, 90, 0});
    box.size = {4, 2, 2};  // turned a quarter: 4 along z in the world
    auto& capsule = Put<CapsuleCollider>({40, 0, 50});
    capsule.radius = 0.5f;
    // The height includes both round caps: the top is at y = 1.5, so a ray from y = 10 travels
    // 8.5.
    capsule.height = 3.f;
    auto& lying = Put<CapsuleCollider>({60, 0, 70});
    // Lying along x with height 4, it reaches from x = 58 to x = 62, so a ray from x = 50 travels
    // 8.
    lying.direction = CapsuleCollider::Axis::X;
    lying.radius = 0.5f;
    lying.height = 4.f;
    const glm::vec3 down{0, -1, 0}, ahead{0, 0, 1}, right{1, 0, 0};
    // Distances run from the ray's start to the surface. The turned box is 4 deep along z, so from
    // z = 20 it is hit at 30 - 2 - 20 = 8; across x it is 2 wide, so from x = 10 it is 20 - 1 - 10
    // = 9.
    const std::array<Case, 7> cases = {{
        {"sphere front", {{0, 0, 0}, ahead}, 8.f, {0, 0, -1}},
        {"sphere from above", {{0, 10, 10}, down}, 8.f, {0, 1, 0}},
        {"turned box", {{20, 0, 20}, ahead}, 8.f, {0, 0, -1}},
        {"turned box from the side", {{10, 0, 30}, right}, 9.f, {-1, 0, 0}},
        {"capsule side", {{40, 0, 40}, ahead}, 9.5f, {0, 0, -1}},
        {"capsule cap", {{40, 10, 50}, down}, 8.5f, {0, 1, 0}},
        {"lying capsule end", {{50, 0, 70}, right}, 8.f, {-1, 0, 0}},
    }};
    for (const Case& c : cases) {
        const auto hits = Physics().RaycastAll(c.ray, 100.f, ~0u);
        // The shapes stand far enough apart that each ray meets one of them; a second hit would
        // mean a wrong size or place.
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(glm::distance(hits[0].normal, c.normal), 0.f, 1e-3f) << c.what;
        EXPECT_NEAR(glm::distance(hits[0].point, c.ray.At(c.distance)), 0.f, 1e-3f) << c.what;
    }
    // Too short, inside, or pointing away: no hit.
    EXPECT_TRUE(Physics().RaycastAll({{0, 0, 0}, ahead}, 7.9f, ~0u).empty());
    EXPECT_TRUE(Physics().RaycastAll({{0, 0, 10}, ahead}, 100.f, ~0u).empty()) << "starts inside the sphere";
    EXPECT_TRUE(Physics().RaycastAll({{40, 0, 50}, down}, 100.f, ~0u).empty()) << "starts inside the capsule";
    EXPECT_TRUE(Physics().RaycastAll({{20, 0, 30}, ahead}, 100.f, ~0u).empty()) << "starts inside the box";
    EXPECT_TRUE(Physics().RaycastAll({{0, 0, 0}, -ahead}, 100.f, ~0u).empty());
    EXPECT_TRUE(Physics().RaycastAll({{0, 0, 0}, {0, 0, 0}}, 100.f, ~0u).empty()) << "a ray without a direction";
    // Broken sizes hit nothing (and never upset the ordering).
    const float nan = std::nanf("");
    // These three stand on the ray in front of the sphere at z = 10, so a hit on one of them would
    // raise the count or take first place.
    Put<SphereCollider>({0, 0, 3}).radius = nan;
    Put<BoxCollider>({0, 0, 4}).size = {nan, 1, 1};
    Put<CapsuleCollider>({0, 0, 5}).height = nan;
    const auto hits = Physics().RaycastAll({{0, 0, 0}, ahead}, 100.f, ~0u);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &sphere);
}

TEST_F(RaycastTest, HitsComeNearestFirstTiesByCreationAndAtMostTheBufferFull) {
    std::vector<SphereCollider*> line;
    // Made from the farthest (z = 23) to the nearest (z = 5), so creation order is the reverse of
    // distance order and cannot pass for it. That leaves line[9] as the nearest of the ten.
    for (int i = 9; i >= 0; --i) line.push_back(&Put<SphereCollider>({0, 0, 5.f + 2.f * float(i)}));
    SphereCollider& twinA = Put<SphereCollider>({0, 0, 2});
    SphereCollider& twinB = Put<SphereCollider>({0, 0, 2});
    twinA.SetEnabled(false);  // re-enabling keeps its place among equals
    twinA.SetEnabled(true);
    std::array<RaycastHit, PhysicsWorld::kDefaultMaxHits> hits;
    const int n = Physics().Raycast({{0, 0, 0}, {0, 0, 1}}, 100.f, ~0u, hits);
    // Twelve spheres lie on the ray, ten in the line and two twins, but the buffer ends the list
    // at 8.
    ASSERT_EQ(n, 8);
    EXPECT_EQ(hits[0].collider, &twinA);
    EXPECT_EQ(hits[1].collider, &twinB);
    for (int i = 2; i < n; ++i) {
        EXPECT_LT(hits[i - 1].distance, hits[i].distance + 1e-6f);
        // After the twins the line is read backwards: i = 2 is line[9] at z = 5, and i = 7 is
        // line[4] at z = 15.
        EXPECT_EQ(hits[i].collider, line[9 - (i - 2)]) << "nearest of the line first";
    }
    EXPECT_EQ(Physics().RaycastAll({{0, 0, 0}, {0, 0, 1}}, 100.f, ~0u).size(), 12u);
    std::array<RaycastHit, 3> few;
    EXPECT_EQ(Physics().Raycast({{0, 0, 0}, {0, 0, 1}}, 100.f, ~0u, few), 3);
    // A short buffer holds the nearest hits, not the first ones created: the twins and line[9]
    // were the last three made.
    EXPECT_EQ(few[2].collider, line[9]);
}

TEST_F(RaycastTest, LayerMasksAndDisabledCollidersAreSkipped) {
    auto& onDefault = Put<BoxCollider>({0, 0, 5}, 0);
    auto& clickable = Put<BoxCollider>({0, 0, 8}, 8);
    // The nearest of the three, but on a layer outside tapMask, so it must neither show up nor
    // block the boxes behind it.
    auto& other = Put<BoxCollider>({0, 0, 3}, 5);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const unsigned tapMask = (1u << 0) | (1u << 8);
    auto hits = Physics().RaycastAll(ray, 100.f, tapMask);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &onDefault);
    EXPECT_EQ(hits[1].collider, &clickable);
    EXPECT_EQ(Physics().RaycastAll(ray, 100.f, 1u << 5).front().collider, &other);
    onDefault.Object().SetActive(false);
    hits = Physics().RaycastAll(ray, 100.f, tapMask);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &clickable);
    clickable.Object().Destroy();
    // No frame is ticked in this test, so the pending destruction is carried out by hand before
    // the next query.
    rt->Scenes().ProcessDestroyed();
    EXPECT_TRUE(Physics().RaycastAll(ray, 100.f, tapMask).empty());
    // What remains is the box on layer 5. The first box still exists but is inactive, and inactive
    // colliders are not counted.
    EXPECT_EQ(Physics().ColliderCount(), 1u);
}

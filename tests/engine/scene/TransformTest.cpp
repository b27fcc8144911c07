#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::SceneObject;

// The world values worked out afresh up the parent chain, in the order the transform uses.
glm::mat4 FreshWorld(const SceneObject& o) {
    const glm::mat4 local = o.GetTransform().LocalMatrix();
    return o.Parent() ? FreshWorld(*o.Parent()) * local : local;
}
glm::quat FreshRotation(const SceneObject& o) {
    const glm::quat local = o.GetTransform().LocalRotation();
    return o.Parent() ? FreshRotation(*o.Parent()) * local : local;
}

struct Chain {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
    SceneObject& root = rt.Scenes().CreateObject("root");
    SceneObject& mid = rt.Scenes().CreateObject("mid", &root);
    SceneObject& leaf = rt.Scenes().CreateObject("leaf", &mid);
    SceneObject& other = rt.Scenes().CreateObject("other");

    Chain() {
        root.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
        root.GetTransform().SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0.f, 1.f, 0.f)));
        mid.GetTransform().SetLocalPosition({0.f, 1.f, -2.f});
        mid.GetTransform().SetLocalScale({2.f, 2.f, 2.f});
        leaf.GetTransform().SetLocalPosition({0.5f, 0.f, 0.25f});
        leaf.GetTransform().SetLocalRotation(glm::angleAxis(-0.7f, glm::vec3(1.f, 0.f, 0.f)));
        other.GetTransform().SetLocalPosition({-4.f, 0.f, 9.f});
        other.GetTransform().SetLocalRotation(glm::angleAxis(1.1f, glm::vec3(0.f, 0.f, 1.f)));
    }
};

// A world value read once is kept; whatever changes it above or at the object must show on the
// next read, exactly as worked out afresh.
TEST(Transform, KeptWorldValuesFollowEveryChangeAboveOrAtTheObject) {
    const struct {
        std::string what;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"the root moves", [](Chain& c) { c.root.GetTransform().SetLocalPosition({7.f, -1.f, 0.f}); }},
        {"the root turns", [](Chain& c) { c.root.GetTransform().SetLocalRotation(glm::angleAxis(2.f, glm::vec3(0.f, 1.f, 0.f))); }},
        {"the middle one grows", [](Chain& c) { c.mid.GetTransform().SetLocalScale({0.5f, 3.f, 1.f}); }},
        {"the middle one is put at a world point", [](Chain& c) { c.mid.GetTransform().SetPosition({10.f, 0.f, -10.f}); }},
        {"the middle one is turned in the world", [](Chain& c) { c.mid.GetTransform().SetRotation(glm::angleAxis(0.9f, glm::vec3(0.f, 0.f, 1.f))); }},
        {"the leaf is put at a world point", [](Chain& c) { c.leaf.GetTransform().SetPosition({-3.f, 5.f, 1.f}); }},
        {"the leaf moves under another parent", [](Chain& c) { c.leaf.SetParent(&c.other); }},
        {"the middle one moves under another parent, staying put", [](Chain& c) { c.mid.SetParent(&c.other, true); }},
        {"the middle one becomes a root", [](Chain& c) { c.mid.SetParent(nullptr); }},
        {"the middle one is kept across scene loads", [](Chain& c) { c.rt.Scenes().DontDestroyOnLoad(c.mid); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chain c;
        // Fill every kept value first, the parents' included.
        (void)c.leaf.GetTransform().Position();
        (void)c.leaf.GetTransform().Rotation();
        (void)c.other.GetTransform().WorldMatrix();
        k.change(c);
        for (SceneObject* o : {&c.root, &c.mid, &c.leaf}) {
            EXPECT_TRUE(o->GetTransform().WorldMatrix() == FreshWorld(*o)) << o->Name();
            EXPECT_TRUE(o->GetTransform().Position() == glm::vec3(FreshWorld(*o)[3])) << o->Name();
            EXPECT_TRUE(o->GetTransform().Rotation() == FreshRotation(*o)) << o->Name();
        }
    }
}

// Moves repeated while the objects below go unread skip them; one read in between (of any
// value, at any depth) must bring every later move to it, as worked out afresh.
TEST(Transform, AnObjectReadBetweenTwoMovesAboveItFollowsTheSecond) {
    const struct {
        std::string what;
        std::function<void(Chain&)> read;
    } reads[] = {
        {"nothing read", [](Chain&) {}},
        {"the leaf's position", [](Chain& c) { (void)c.leaf.GetTransform().Position(); }},
        {"the leaf's rotation only", [](Chain& c) { (void)c.leaf.GetTransform().Rotation(); }},
        {"the middle one's matrix only", [](Chain& c) { (void)c.mid.GetTransform().WorldMatrix(); }},
        {"the leaf, after it moved under the middle one again", [](Chain& c) {
             c.leaf.SetParent(&c.other);
             (void)c.leaf.GetTransform().Position();
             c.leaf.SetParent(&c.mid);
             (void)c.leaf.GetTransform().Rotation();
         }},
    };
    const struct {
        std::string what;
        std::function<void(Chain&, float)> move;
    } moves[] = {
        {"the root moves", [](Chain& c, float k) { c.root.GetTransform().SetPosition({k, 0.f, -k}); }},
        {"the root turns", [](Chain& c, float k) { c.root.GetTransform().SetRotation(glm::angleAxis(k, glm::vec3(0.f, 1.f, 0.f))); }},
        {"the middle one moves", [](Chain& c, float k) { c.mid.GetTransform().SetLocalPosition({0.f, k, 0.f}); }},
    };
    for (const auto& m : moves)
        for (const auto& r : reads) {
            SCOPED_TRACE(m.what + ", then " + r.what);
            Chain c;
            (void)c.root.GetTransform().Position();
            for (float k : {1.f, 2.f}) m.move(c, k);  // the second move finds everything below stale
            r.read(c);
            m.move(c, 3.f);
            for (SceneObject* o : {&c.root, &c.mid, &c.leaf}) {
                EXPECT_TRUE(o->GetTransform().WorldMatrix() == FreshWorld(*o)) << o->Name();
                EXPECT_TRUE(o->GetTransform().Rotation() == FreshRotation(*o)) << o->Name();
            }
        }
}

// A child put at a world point twice, with a change above it between the two, takes its local
// place from its parent's world as it is at the second, worked out afresh.
TEST(Transform, AChildPutAtAWorldPointAfterAChangeAboveItUsesTheParentsNewPlace) {
    const struct {
        std::string what;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"nothing changes", [](Chain&) {}},
        {"the parent moves", [](Chain& c) { c.mid.GetTransform().SetLocalPosition({3.f, 0.f, 1.f}); }},
        {"the parent grows", [](Chain& c) { c.mid.GetTransform().SetLocalScale({0.5f, 4.f, 1.f}); }},
        {"the parent is put at a world point", [](Chain& c) { c.mid.GetTransform().SetPosition({-6.f, 1.f, 2.f}); }},
        {"the root turns", [](Chain& c) { c.root.GetTransform().SetLocalRotation(glm::angleAxis(1.7f, glm::vec3(0.f, 1.f, 0.f))); }},
        {"the root moves after the parent was read", [](Chain& c) {
             (void)c.mid.GetTransform().WorldMatrix();
             c.root.GetTransform().SetPosition({0.f, -5.f, 2.f});
         }},
        {"the leaf moves under another parent", [](Chain& c) { c.leaf.SetParent(&c.other); }},
        {"the parent moves under another parent, staying put", [](Chain& c) { c.mid.SetParent(&c.other, true); }},
        {"the parent becomes a root", [](Chain& c) { c.mid.SetParent(nullptr); }},
    };
    const glm::vec3 first{2.f, 0.f, -1.f}, second{-1.5f, 3.f, 4.f};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chain c;
        c.leaf.GetTransform().SetPosition(first);
        k.change(c);
        c.leaf.GetTransform().SetPosition(second);
        const glm::vec3 local(glm::inverse(FreshWorld(*c.leaf.Parent())) * glm::vec4(second, 1.f));
        EXPECT_TRUE(c.leaf.GetTransform().LocalPosition() == local);
        EXPECT_TRUE(c.leaf.GetTransform().WorldMatrix() == FreshWorld(c.leaf));
    }
}

// A child made after its parent's world was read takes the parent's current place.
TEST(Transform, AChildMadeUnderAReadParentFollowsItsLaterMoves) {
    Chain c;
    (void)c.mid.GetTransform().Position();
    SceneObject& late = c.rt.Scenes().CreateObject("late", &c.mid);
    late.GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
    (void)late.GetTransform().Position();
    c.root.GetTransform().SetLocalPosition({-2.f, 4.f, 8.f});
    EXPECT_TRUE(late.GetTransform().WorldMatrix() == FreshWorld(late));
}

// Bit for bit, so a signed zero or a NaN worked out otherwise shows.
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A place read before (or without) the world matrix is worked out alone; it must be the matrix's
// last column exactly as the full product gives it, and go stale with it.
TEST(Transform, APlaceReadAloneIsTheWorldMatrixsLastColumnBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::string what;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"nothing changes", [](Chain&) {}},
        {"the leaf moves", [](Chain& c) { c.leaf.GetTransform().SetLocalPosition({-2.f, 0.5f, 7.f}); }},
        {"the leaf is put at a world point", [](Chain& c) { c.leaf.GetTransform().SetPosition({-3.f, 5.f, 1.f}); }},
        {"the leaf turns in the world", [](Chain& c) { c.leaf.GetTransform().SetRotation(glm::angleAxis(0.4f, glm::vec3(0.f, 1.f, 0.f))); }},
        {"the parent moves after its place alone was read", [](Chain& c) {
             (void)c.mid.GetTransform().Position();
             c.mid.GetTransform().SetLocalPosition({4.f, -1.f, 0.f});
         }},
        {"the parent moves, the leaf's place is read, the parent moves again", [](Chain& c) {
             c.mid.GetTransform().SetLocalPosition({4.f, -1.f, 0.f});
             (void)c.leaf.GetTransform().Position();
             c.mid.GetTransform().SetLocalPosition({-1.f, 6.f, 2.f});
         }},
        {"the root turns after the parent's matrix was read", [](Chain& c) {
             (void)c.mid.GetTransform().WorldMatrix();
             c.root.GetTransform().SetRotation(glm::angleAxis(2.5f, glm::vec3(0.f, 1.f, 0.f)));
         }},
        {"the leaf moves under another parent", [](Chain& c) { c.leaf.SetParent(&c.other); }},
        {"the parent becomes a root", [](Chain& c) { c.mid.SetParent(nullptr); }},
        {"the root stands at signed zeros", [](Chain& c) { c.root.GetTransform().SetLocalPosition({-0.f, -0.f, -0.f}); }},
        {"the root stands at an infinity", [inf](Chain& c) { c.root.GetTransform().SetLocalPosition({inf, 0.f, -0.f}); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chain c;
        (void)c.leaf.GetTransform().Position();
        k.change(c);
        // From the root down: a read builds only the matrices above it, so each place is worked
        // out alone before its own matrix is read.
        for (SceneObject* o : {&c.root, &c.mid, &c.leaf}) {
            const glm::vec3 fresh(FreshWorld(*o)[3]);
            EXPECT_TRUE(SameBits(o->GetTransform().Position(), fresh)) << o->Name();
            EXPECT_TRUE(SameBits(o->GetTransform().Position(), fresh)) << o->Name() << ", read again";
        }
        for (SceneObject* o : {&c.leaf, &c.mid, &c.root}) EXPECT_TRUE(SameBits(o->GetTransform().WorldMatrix(), FreshWorld(*o))) << o->Name();
    }
}

}  // namespace

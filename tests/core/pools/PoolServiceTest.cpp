/*
 * Checks that the pool hands stored objects out again instead of building new ones. Templates are
 * made in memory from JSON, and objects are compared by address to tell a reused one from a new
 * one. Idle objects wait in one queue per template name, first in, first out.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "core/pools/PoolService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using campfire::PoolService;

struct Tag : engine::Component {};

struct Pool : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    PoolService* pool = nullptr;

    void SetUp() override {
        // The templates name this component type, so it has to be registered before the first one
        // is instantiated.
        rt.Components().Register<Tag>("Tag");
        pool = &rt.Scenes().CreateObject("Pool").AddComponent<PoolService>();
    }
    static std::shared_ptr<const engine::Template> Make(const std::string& name, bool active = true) {
        // The root's name differs from the template's (CoinRoot against Coin), so a test can see
        // which one the instance takes. In the nested braces the innermost pair is key and value,
        // the next makes the object, and the outer makes a list of one.
        nlohmann::json doc = {{"name", name + "Root"}, {"active", active}, {"components", {{{"type", "Tag"}}}}};
        return std::make_shared<const engine::Template>(name, std::make_shared<const nlohmann::json>(doc));
    }
};

TEST_F(Pool, ANewInstanceIsNamedAfterItsTemplateAndComesBackAfterStore) {
    auto tmpl = Make("Coin");
    engine::SceneObject& a = pool->GetOrCreateObject(tmpl, true);
    EXPECT_EQ(a.Name(), "Coin");
    EXPECT_EQ(a.Parent(), &pool->Object());
    pool->Store(&a);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(&pool->GetOrCreateObject(tmpl, true), &a);
    EXPECT_TRUE(a.ActiveSelf());
}

TEST_F(Pool, IdleObjectsComeOutOldestFirstAndStoringTwiceDoesNotDuplicate) {
    auto tmpl = Make("Coin");
    engine::SceneObject& a = pool->GetOrCreateObject(tmpl, true);
    engine::SceneObject& b = pool->GetOrCreateObject(tmpl, true);
    pool->Store(&a);
    pool->Store(&b);
    // The object is already idle, so this neither adds an entry nor moves it to the back: the
    // count stays 2 and it still comes out first. The third request finds the queue empty and gets
    // a new object.
    pool->Store(&a);
    EXPECT_EQ(pool->IdleCount("Coin"), 2u);
    EXPECT_EQ(&pool->GetOrCreateObject(tmpl, false), &a);
    EXPECT_EQ(&pool->GetOrCreateObject(tmpl, false), &b);
    EXPECT_NE(&pool->GetOrCreateObject(tmpl, false), &a);
}

TEST_F(Pool, ActivationFollowsTheRequestOrTheTemplate) {
    auto inactive = Make("Ghost", false);
    engine::SceneObject& fresh = pool->GetOrCreateObject(inactive, false);
    EXPECT_FALSE(fresh.ActiveSelf());  // keeps the template's state
    pool->Store(&fresh);
    // Passing false means leave the state alone. Store switched the object off, so it comes out
    // that way.
    EXPECT_FALSE(pool->GetOrCreateObject(inactive, false).ActiveSelf());
}

TEST_F(Pool, TemplatesOfOneNameShareAQueueAndComponentsStoreTheirObject) {
    // Two separate template objects with the same name: the queue goes by name, not by pointer.
    auto first = Make("Shared");
    auto second = Make("Shared");
    engine::SceneObject& a = pool->GetOrCreateObject(first, true);
    pool->Store(a.GetComponent<Tag>());
    EXPECT_EQ(&pool->GetOrCreateObject(second, true), &a);
    // The casts choose the overload, as a bare nullptr would fit both. The test passes if neither
    // call fails.
    pool->Store(static_cast<Tag*>(nullptr));  // nothing
    pool->Store(static_cast<engine::SceneObject*>(nullptr));
}

TEST_F(Pool, ANullTemplateFailsAtOnce) {
    EXPECT_THROW(pool->GetOrCreateObject(nullptr, true), std::invalid_argument);
}

}  // namespace

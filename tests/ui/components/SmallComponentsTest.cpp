/*
 * Exercises small scene components against a headless runtime that each test steps by hand, in
 * frames of 0.1 s unless told otherwise. Most tests add a component to the fixture's object, let
 * frames pass and read the state back. Destruction takes effect at the end of a frame, so tests
 * that depend on an object being gone run a frame first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "ui/components/ASingleton.h"
#include "ui/components/ASingletonComponent.h"
#include "ui/components/ASingletonComponentConcrete.h"
#include "ui/components/BaseObject.h"
#include "ui/components/DestroyerComponent.h"
#include "ui/components/DontDestroyObject.h"
#include "ui/components/EulerRotation.h"
#include "ui/components/RotatorComponent.h"

namespace {

using namespace campfire;

struct ComponentFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& object = rt.Scenes().CreateObject("thing");
    std::vector<std::string> log;
    void Frames(int n, std::int64_t micros = 100000) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
};

TEST_F(ComponentFixture, BaseObjectAccessorsWorkOnItsTransform) {
    auto& parent = rt.Scenes().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({0.f, 5.f, 0.f});
    object.SetParent(&parent);
    auto& base = object.AddComponent<BaseObject>();
    // Getters and setters share a name and differ by argument. With the parent at y = 5, local (1,
    // 0, 0) reads as world (1, 5, 0), and moving to the world origin leaves a local y of -5.
    base.obj_local_position({1.f, 0.f, 0.f});
    EXPECT_EQ(base.obj_position(), glm::vec3(1.f, 5.f, 0.f));
    base.obj_position({0.f, 0.f, 0.f});
    EXPECT_EQ(base.obj_local_position(), glm::vec3(0.f, -5.f, 0.f));
    base.obj_scale_f(2.f);
    EXPECT_EQ(base.obj_scale(), glm::vec3(2.f));
    // A quarter turn about y carries the forward axis from +z to +x.
    base.obj_rotation_e({0.f, 90.f, 0.f});
    const glm::vec3 f = base.obj_forward();
    EXPECT_NEAR(f.x, 1.f, 1e-5f);
    EXPECT_NEAR(f.z, 0.f, 1e-5f);
    EXPECT_NEAR(base.obj_local_rotation_e().y, 90.f, 1e-3f);
    // The angles make a round trip through the transform's rotation: 200 must come back as 200,
    // not as the equivalent -160.
    base.obj_local_rotation_e({30.f, 200.f, 10.f});
    const glm::vec3 e = base.obj_local_rotation_e();
    EXPECT_NEAR(e.x, 30.f, 1e-3f);
    EXPECT_NEAR(e.y, 200.f, 1e-3f);
    EXPECT_NEAR(e.z, 10.f, 1e-3f);
    EXPECT_EQ(&base.obj_transform(), &object.GetTransform());
}

TEST_F(ComponentFixture, RotatorTurnsTenDegreesASecondTimesItsSpeed) {
    auto& rotator = object.AddComponent<RotatorComponent>();
    rotator.y = true;
    rotator.speedY = 3.f;
    Frames(10);  // one second
    // 10 degrees * speed 3 * 1 s = 30. The x axis was not switched on, so it stays at exactly
    // zero.
    EXPECT_NEAR(rotator.BasicRotation().y, 30.f, 1e-3f);
    EXPECT_EQ(rotator.BasicRotation().x, 0.f);
    EXPECT_NEAR(EulerRotation::FromQuat(object.GetTransform().Rotation()).y, 30.f, 1e-3f);
    // With time stopped, scaled frames add nothing. Once unscaledTime is set, five frames of 0.1 s
    // add 0.5 * 30 = 15 degrees, giving 45.
    rt.Time().SetTimeScale(0.f);
    Frames(5);
    EXPECT_NEAR(rotator.BasicRotation().y, 30.f, 1e-3f);
    rotator.unscaledTime = true;
    Frames(5);
    EXPECT_NEAR(rotator.BasicRotation().y, 45.f, 1e-3f);
    rotator.Rotate(NAN);  // ignored
    EXPECT_NEAR(rotator.BasicRotation().y, 45.f, 1e-3f);
}

TEST_F(ComponentFixture, DestroyerWaitsItsDelayOrFinishesOnceWhenForced) {
    auto& destroyer = object.AddComponent<DestroyerComponent>();
    destroyer.DestroyerConfig().SetDelay(0.5f).SetCallback([&] { log.push_back("done"); }).Run();
    // Four frames reach 0.4 s, short of the 0.5 s delay; two more pass it.
    Frames(4);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(object.IsDestroyed());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(rt.Scenes().FindObjectOfType<DestroyerComponent>(true), nullptr);  // gone at the frame's end

    auto& keeper = rt.Scenes().CreateObject("keeper");
    auto& stays = keeper.AddComponent<DestroyerComponent>();
    stays.DestroyerConfig().SetCallback([&] { log.push_back("kept"); }).SetDestroyType(DestroyerStoreTarget::DontDoAnything).Run();
    // A second configuration keeps the callback but resets delay and target.
    EXPECT_EQ(stays.DestroyerConfig().Delay(), 0.25f);
    EXPECT_EQ(stays.DestroyerConfig().Target(), DestroyerStoreTarget::DestroyObject);
    stays.DestroyerConfig().SetDestroyType(DestroyerStoreTarget::DontDoAnything).SetDelay(1.f).Run();
    // 0.3 s is well inside the 1 s delay, so ForceDestroy arrives while the wait is pending. The
    // 20 frames after it cover 2 s, enough for a surviving wait to call back a second time.
    Frames(3);
    stays.ForceDestroy();
    EXPECT_EQ(log.back(), "kept");
    Frames(20);
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept"), 1);  // the pending delay never finishes
    EXPECT_FALSE(keeper.IsDestroyed());
    EXPECT_FALSE(stays.IsWaiting());

    auto& forced = rt.Scenes().CreateObject("forced").AddComponent<DestroyerComponent>();
    forced.ForceDestroy();  // no configuration yet: the default destroys
    // The object is marked destroyed at once, with no frame in between.
    EXPECT_TRUE(forced.Object().IsDestroyed());
}

// Leaves UseName alone, so its object gets the base's default name. The value field tells
// instances apart: 4 marks the first one, 0 a newly made one.
struct Manager : ASingletonComponent<Manager> {
    int value = 0;
};
// Inherits Get from Manager, so the caller must name this type as the template argument to have it
// made instead of a Manager.
struct SpecialManager : Manager {
    std::string UseName() const override { return "Special"; }
};
struct Keeper : ASingletonComponentConcrete<Keeper> {};
struct Counter : ASingleton<Counter> {
    int n = 0;
};

TEST_F(ComponentFixture, SingletonComponentsAreMadeOncePerGameAndForgottenWithIt) {
    Manager& m = Manager::Get(rt);
    m.value = 4;
    EXPECT_EQ(&Manager::Get(rt), &m);
    EXPECT_EQ(m.Object().Name(), "ASingletonComponent");  // the object takes UseName when made
    Keeper& k = Keeper::Get(rt);
    EXPECT_EQ(k.Object().Name(), "Keeper");
    EXPECT_EQ(k.Object().GetScene(), &rt.Scenes().PersistentScene());
    // This kind of singleton takes no runtime; Get and Self reach the same instance.
    Counter::Get().n++;
    EXPECT_EQ(Counter::Self().n, 1);
    {
        engine::Runtime other{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 2}};
        Manager& fresh = Manager::Get(other);  // another game: its own instance
        EXPECT_NE(&fresh, &m);
        EXPECT_EQ(fresh.value, 0);
    }
    m.Object().Destroy();
    // The frame completes the destruction; the next Get then makes a new instance with value 0.
    Frames(1);
    Manager& again = Manager::Get(rt);
    EXPECT_EQ(again.value, 0);
    EXPECT_EQ(SpecialManager::Get<SpecialManager>(rt).Object().Name(), "Special");
}

TEST_F(ComponentFixture, DontDestroyObjectMovesToTheTopAndSurvivesSceneLoads) {
    auto& child = rt.Scenes().CreateObject("child", &object);
    child.AddComponent<DontDestroyObject>();
    // Adding the component is enough: the child has left its parent and its scene before any frame
    // runs.
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(child.GetScene(), &rt.Scenes().PersistentScene());
}

}  // namespace

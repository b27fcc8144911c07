#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"

namespace {

using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::AnimatorStateInfo;
using C = AnimatorController;

// Idle (looping, 1 s, an event at 0.5) -> Attack on the "attack" trigger; Attack (0.5 s, not
// looping) -> Idle once it has played out; any state -> Die when "dead" is set.
std::shared_ptr<C> UnitController() {
    auto c = std::make_shared<C>();
    c->parameters = {{"attack", C::ParameterType::Trigger}, {"dead", C::ParameterType::Bool}, {"speed", C::ParameterType::Float, 2.f}};
    C::Layer base;
    base.name = "Base";
    base.states = {{"Idle", 1.f, 1.f, true, {{0.5f, "step"}}}, {"Attack", 0.5f, 1.f, false, {{0.6f, "swing"}}}, {"Die", 1.f, 1.f, false, {}}};
    base.transitions = {
        {"", "Die", {{"dead", C::ConditionMode::If}}, false, 0.f},
        {"Idle", "Attack", {{"attack", C::ConditionMode::If}}, false, 0.f},
        {"Attack", "Idle", {}, true, 1.f},
    };
    C::Layer upper;
    upper.name = "Upper";
    upper.weight = 0.f;
    upper.states = {{"Wave", 1.f, 1.f, true, {}}};
    c->layers = {base, upper};
    return c;
}

struct Recorder : engine::anim::StateMachineBehaviour {
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        log->push_back("enter " + name + " " + std::to_string(s.normalizedTime).substr(0, 3));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        log->push_back("exit " + name + " " + std::to_string(s.normalizedTime).substr(0, 3));
    }
    int updates = 0;
};

struct AnimatorFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
    std::vector<std::string> log;

    void SetUp() override {
        animator.SetController(UnitController());
        animator.onStateEvent = [this](std::string_view name, int) { log.push_back("event " + std::string(name)); };
    }
    void Frames(int n, std::int64_t micros = 100000) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
};

TEST_F(AnimatorFixture, EntersTheDefaultStateAndFiresTimedEventsOncePerLoop) {
    auto idle = std::make_shared<Recorder>(&log, "idle");
    ASSERT_TRUE(animator.AddBehaviour(0, "Idle", idle));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.CurrentStateName(1), "Wave");
    EXPECT_EQ(log, std::vector<std::string>{"enter idle 0.0"});
    Frames(5);
    EXPECT_EQ(log.back(), "event step");
    Frames(10);  // two and a half loops in all
    EXPECT_EQ(std::count(log.begin(), log.end(), "event step"), 2);
    EXPECT_EQ(idle->updates, 15);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().shortNameHash, AnimatorController::StringToHash("Idle"));

    animator.Step(3.f);  // a long step passes the event once per loop
    EXPECT_EQ(std::count(log.begin(), log.end(), "event step"), 5);
}

TEST_F(AnimatorFixture, TriggersAreUsedUpByTheTransitionTheyFireAndExitTimeWaitsForTheEnd) {
    auto attack = std::make_shared<Recorder>(&log, "attack");
    animator.AddBehaviour(0, "Attack", attack);
    Frames(2);
    animator.SetTrigger("attack");
    EXPECT_TRUE(animator.GetBool("attack"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("attack"));  // used up
    Frames(2);                                 // 0.2 s of 0.5: before the swing at 0.6
    EXPECT_EQ(log.back(), "enter attack 0.0");
    Frames(2);
    EXPECT_EQ(log.back(), "event swing");
    EXPECT_TRUE(animator.IsInState("Attack"));  // waits for its exit time
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].substr(0, 13), "exit attack 1");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));  // no trigger left over
}

TEST_F(AnimatorFixture, AnyStateTransitionsAndPlayAndLayerWeights) {
    Frames(1);
    animator.SetBool("dead", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Die"));
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Die"));  // an any-state transition does not re-enter its target
    animator.SetBool("dead", false);
    animator.Play("Attack", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.f);
    animator.SetLayerWeight(1, 0.75f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator.GetFloat("speed"), 2.f);
    animator.SetInteger("speed", 3);
    EXPECT_EQ(animator.GetInteger("speed"), 3);
    animator.SetFloat("speed", 1e20f);  // read back as an int: limited, not undefined
    EXPECT_EQ(animator.GetInteger("speed"), std::numeric_limits<int>::max());
}

TEST_F(AnimatorFixture, UnknownNamesAndBadNumbersAreLoggedOrIgnored) {
    std::vector<std::string> lines;
    auto old = engine::log::SetSink([&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
    Frames(1);
    animator.Play("Fly");
    animator.SetTrigger("jump");
    EXPECT_FALSE(animator.AddBehaviour(0, "Fly", std::make_shared<Recorder>(&log, "x")));
    EXPECT_FALSE(animator.AddBehaviour(7, "Idle", std::make_shared<Recorder>(&log, "x")));
    animator.SetLayerWeight(9, 1.f);
    animator.Step(NAN);
    animator.Step(-1.f);
    engine::log::SetSink(old);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    EXPECT_EQ(animator.GetLayerWeight(9), 0.f);

    Animator& bare = rt.Scenes().CreateObject("bare").AddComponent<Animator>();
    Frames(1);  // no controller: nothing to play
    EXPECT_EQ(bare.CurrentStateName(), "");
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo().length, 0.f);
}

TEST_F(AnimatorFixture, StatesRunOnGameTimeUnlessUnscaled) {
    rt.Time().SetTimeScale(0.f);
    Frames(6);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    animator.unscaledTime = true;
    Frames(5);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
}

}  // namespace

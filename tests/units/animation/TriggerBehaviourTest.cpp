/*
 * Plays animator states in steps of a tenth of a second and checks which events a trigger
 * behaviour passes to its relay, how often and in what order. The animator drives the behaviour
 * attached to a state, the behaviour calls the AnimationsTrigger on the same object, and listeners
 * there write text lines that the tests compare. The first tick just enters the starting state at
 * time 0, so after n ticks that state has played (n - 1) / 10 seconds. A final test builds the
 * same chain from a controller document.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/TriggerBehaviour.h"

namespace {

using campfire::AnimationsTrigger;
using campfire::eAnimationTrigger;
using campfire::eTriggerTimingType;
using campfire::TriggerBehaviour;
using engine::anim::Animator;
using C = engine::anim::AnimatorController;

// Attack (looping, 1 s) and Walk (2 s, not looping), switched by the "walk" bool.
std::shared_ptr<C> Controller() {
    auto c = std::make_shared<C>();
    c->parameters = {{"walk", C::ParameterType::Bool}};
    C::Layer l;
    l.states = {{"Attack", 1.f, 1.f, true, {}}, {"Walk", 2.f, 1.f, false, {}}};
    // The walk bool alone switches between the two states. It is unset at first, so play begins in
    // Attack and stays there until a test sets it.
    l.transitions = {{"Attack", "Walk", {{"walk", C::ConditionMode::If}}, false, 0.f},
                     {"Walk", "Attack", {{"walk", C::ConditionMode::IfNot}}, false, 0.f}};
    c->layers = {l};
    return c;
}

struct TriggerFixture : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    // Must come before the three references below: members are initialised in declaration order,
    // and those refer to objects inside this runtime.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::SceneObject& unit = rt.Scenes().CreateObject("slime");
    AnimationsTrigger& relay = unit.AddComponent<AnimationsTrigger>();
    Animator& animator = unit.AddComponent<Animator>();
    std::vector<std::string> log;

    // Log lines carry the enum's integer value. With the triggers used here, 8 is LoadStart, 9
    // LoadEnd, 1 Hit, 2 Die and 5 JumpStart.
    void SetUp() override {
        animator.SetController(Controller());
        subs.push_back(relay.OnEnterState.Subscribe([this](eAnimationTrigger t) { log.push_back("enter " + std::to_string(static_cast<int>(t))); }));
        subs.push_back(relay.OnTrigger.Subscribe([this](eAnimationTrigger t) { log.push_back("trigger " + std::to_string(static_cast<int>(t))); }));
        subs.push_back(relay.OnExitState.Subscribe([this](eAnimationTrigger t) { log.push_back("exit " + std::to_string(static_cast<int>(t))); }));
    }
    // Entry and exit triggers are fixed, so the tests vary just the timed one. A time of 0 means
    // that no timed trigger is raised.
    std::shared_ptr<TriggerBehaviour> Behaviour(eTriggerTimingType timing, eAnimationTrigger timed, float time) {
        auto b = std::make_shared<TriggerBehaviour>();
        b->_triggerTimingType = timing;
        b->_triggerType = timed;
        b->_triggerTime = time;
        b->_enterTrigger = eAnimationTrigger::LoadStart;
        b->_exitTrigger = eAnimationTrigger::LoadEnd;
        return b;
    }
    void Frames(int n) {
        // One tick advances a tenth of a second, so Frames(6) plays 0.6 s.
        for (int i = 0; i < n; ++i) rt.Tick(100000);
    }
    long Count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
};

TEST_F(TriggerFixture, ALoopingStateFiresItsHitOncePerLoopAtMidLoop) {
    animator.AddBehaviour(0, "Attack", Behaviour(eTriggerTimingType::Normalized, eAnimationTrigger::Hit, 0.5f));
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"enter 8"});
    // These four ticks bring the state to 0.4 s, and the next one to 0.5 s, the middle of the 1 s
    // loop. Ten more reach 1.5 s, and the last fifteen pass 2.5 s and end at 3 s.
    Frames(4);
    EXPECT_EQ(Count("trigger 1"), 0);
    Frames(1);
    EXPECT_EQ(Count("trigger 1"), 1);
    Frames(10);
    EXPECT_EQ(Count("trigger 1"), 2);
    Frames(15);  // three loops in all
    EXPECT_EQ(Count("trigger 1"), 3);
}

TEST_F(TriggerFixture, AStateLeftBeforeItsTimeStillFiresOnceAfterItsExitEvent) {
    // 0.6 of the 2 s state is 1.2 s. The behaviour sits on Walk alone, so the ticks spent in
    // Attack add nothing to the log.
    animator.AddBehaviour(0, "Walk", Behaviour(eTriggerTimingType::Normalized, eAnimationTrigger::Die, 0.6f));
    Frames(1);
    animator.SetBool("walk", true);
    Frames(1);
    ASSERT_TRUE(animator.IsInState("Walk"));
    Frames(6);  // 0.6 s of 2 s: 30 %
    animator.SetBool("walk", false);
    Frames(1);
    // The exit event comes before the late trigger: leaving early does not lose the Die event, it
    // delays it until after the exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter 8", "exit 9", "trigger 2"}));

    // A second pass that reaches its time fires there, and not again on leaving.
    log.clear();
    animator.SetBool("walk", true);
    // One tick changes the state and thirteen play 1.3 s, just past the trigger time of 1.2 s.
    Frames(14);
    EXPECT_EQ(Count("trigger 2"), 1);
    Frames(10);  // past the end of the non-looping state: no re-arm
    animator.SetBool("walk", false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 8", "trigger 2", "exit 9"}));
}

TEST_F(TriggerFixture, RealtimeTriggersCountSecondsIntoTheLoop) {
    // Walk lasts 2 s, which tells the two timing types apart: 0.45 in seconds falls between ticks
    // 0.4 and 0.5, whereas as a fraction it would be 0.9 s.
    animator.AddBehaviour(0, "Walk", Behaviour(eTriggerTimingType::Realtime, eAnimationTrigger::JumpStart, 0.45f));
    animator.SetBool("walk", true);
    // One tick enters Attack and the second changes to Walk, so Walk's clock starts after this
    // line.
    Frames(2);
    Frames(4);  // 0.4 s in
    EXPECT_EQ(Count("trigger 5"), 0);
    Frames(1);
    EXPECT_EQ(Count("trigger 5"), 1);
}

TEST_F(TriggerFixture, WithoutATimeOnlyEntryAndExitAreRaisedAndOneBehaviourServesTwoStates) {
    auto shared = Behaviour(eTriggerTimingType::Normalized, eAnimationTrigger::Hit, 0.f);
    animator.AddBehaviour(0, "Attack", shared);
    animator.AddBehaviour(0, "Walk", shared);
    // Twelve ticks take Attack to 1.1 s, past its loop point. The expected log has one entry for
    // it, so a new loop does not count as entering again.
    Frames(12);
    animator.SetBool("walk", true);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 8", "exit 9", "enter 8"}));
}

TEST_F(TriggerFixture, RelayRaisesOnlyToListenersAndAMissingRelayDropsEvents) {
    // Built on its own, without an object or runtime, since raising events needs nothing but the
    // listener lists.
    AnimationsTrigger quiet;
    quiet.TriggerOnEnter(eAnimationTrigger::Hit);  // no listeners: nothing happens
    quiet.Trigger(eAnimationTrigger::Hit);
    quiet.TriggerOnExit(eAnimationTrigger::Hit);

    auto& lonely = rt.Scenes().CreateObject("no relay").AddComponent<Animator>();
    lonely.SetController(Controller());
    lonely.AddBehaviour(0, "Attack", Behaviour(eTriggerTimingType::Normalized, eAnimationTrigger::Hit, 0.5f));
    // The state plays to 1.1 s, so both the entry event and the timed one at 0.5 s come due with
    // no relay to take them.
    Frames(12);  // logs once, does not crash
    EXPECT_TRUE(lonely.IsInState("Attack"));
}

// The link the game makes: a controller document names the behaviour on a state, and each
// animator playing it feeds its own AnimationsTrigger.
TEST(TriggerBehaviourDocument, AStateNamedInAControllerFeedsTheUnitsRelay) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::anim::AnimatorControllerLibrary library;
    // Must precede Parse, which has to resolve the type name TriggerBehaviour found in the
    // document.
    TriggerBehaviour::Register(library);
    auto controller = library.Parse(R"({"name": "Survivor",
        "clips": [{"name": "chop", "length": 1, "tracks": [{"part": "Tool", "keys": [{"time": 0, "rotation": [0, 0, 0]}]}]}],
        "layers": [{"name": "Base", "states": [{"name": "Chop", "clip": "chop", "loop": true, "behaviours": [
            {"type": "TriggerBehaviour", "_triggerTimingType": 1, "_triggerType": 1, "_triggerTime": 0.5,
             "_enterTrigger": 8, "_exitTrigger": 9}]}]}]})",
                                    "Survivor");
    ASSERT_TRUE(controller);
    std::vector<std::string> lines[2];
    std::vector<engine::Subscription> heard;
    // Both units play the same controller object, and so the same behaviour, but have their own
    // relay. Separate line lists would show an event that went to the wrong unit as a missing or
    // doubled entry.
    for (int i = 0; i < 2; ++i) {
        auto& unit = rt.Scenes().CreateObject("survivor");
        // The clip has a track for a part named Tool, so the child is attached before the animator
        // gets its controller.
        rt.Scenes().CreateObject("Tool").SetParent(&unit);
        auto& relay = unit.AddComponent<AnimationsTrigger>();
        // The index is captured by value because it changes with the loop, while the lists are
        // captured by reference to outlive the listener's call.
        heard.push_back(relay.OnEnterState.Subscribe([&lines, i](eAnimationTrigger t) { lines[i].push_back("enter " + std::to_string(static_cast<int>(t))); }));
        heard.push_back(relay.OnTrigger.Subscribe([&lines, i](eAnimationTrigger t) { lines[i].push_back("trigger " + std::to_string(static_cast<int>(t))); }));
        unit.AddComponent<Animator>().SetController(controller);
    }
    // Six ticks are one to enter and five to reach 0.5 s, the trigger time in this 1 s clip.
    for (int f = 0; f < 6; ++f) rt.Tick(100000);
    for (const auto& l : lines) EXPECT_EQ(l, (std::vector<std::string>{"enter 8", "trigger 1"}));
}

}  // namespace

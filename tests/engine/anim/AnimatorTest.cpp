/*
 * Drives an Animator through hand-built controllers and checks which state each layer is in, how
 * far it has played, and which events and behaviours were heard. Tests advance time by ticking a
 * Runtime or by calling Step directly; the first step only enters the default states, and time
 * counts from the next one. Expected values come from worked-out numbers, from a formula, or from
 * a second animator set up to reach the same answer by a simpler path. That comparison guards the
 * shortcuts, where transitions that failed are not checked again and undrawn figures are not
 * posed. Parameters are written between steps and take effect on the following one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"

namespace {

using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::AnimatorStateInfo;
using C = AnimatorController;

// Idle (looping, 1 s, an event at 0.5) -> Attack on the "attack" trigger; Attack (0.5 s, not
// looping) -> Idle once it has played out; any state -> Die when "dead" is set.
std::shared_ptr<C> UnitController() {
    // Each call builds a new controller, so a test may alter the one it gets without touching any
    // other.
    auto c = std::make_shared<C>();
    // No transition reads "speed"; it starts at 2 to show that defaults arrive, and serves the
    // reads and writes across types.
    c->parameters = {{"attack", C::ParameterType::Trigger}, {"dead", C::ParameterType::Bool}, {"speed", C::ParameterType::Float, 2.f}};
    C::Layer base;
    base.name = "Base";
    // The fields run name, length in seconds, speed, loop, events. Event times are fractions of
    // the state's length: "swing" at 0.6 of a 0.5 s Attack comes 0.3 s in.
    base.states = {{"Idle", 1.f, 1.f, true, {{0.5f, "step"}}}, {"Attack", 0.5f, 1.f, false, {{0.6f, "swing"}}}, {"Die", 1.f, 1.f, false, {}}};
    // An empty source name means any state. The last two fields say whether an exit time applies
    // and where it lies, again as a fraction of the length; the way out of Attack has no
    // conditions, so time alone opens it.
    base.transitions = {
        {"", "Die", {{"dead", C::ConditionMode::If}}, false, 0.f},
        {"Idle", "Attack", {{"attack", C::ConditionMode::If}}, false, 0.f},
        {"Attack", "Idle", {}, true, 1.f},
    };
    C::Layer upper;
    upper.name = "Upper";
    // A layer with weight 0 still enters its state and runs; the weight matters only to the pose.
    upper.weight = 0.f;
    upper.states = {{"Wave", 1.f, 1.f, true, {}}};
    c->layers = {base, upper};
    return c;
}

struct Recorder : engine::anim::StateMachineBehaviour {
    // Not owned: the vector belongs to the test and must outlive the recorder. Tests often pass
    // the one that also takes timed events, so the order between the two shows.
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        // Keeps three characters of the time, which cuts and does not round: 0.96 becomes "0.9".
        log->push_back("enter " + name + " " + std::to_string(s.normalizedTime).substr(0, 3));
    }
    // Updates are only counted, since a log line for each frame would bury the entries and exits.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        log->push_back("exit " + name + " " + std::to_string(s.normalizedTime).substr(0, 3));
    }
    int updates = 0;
};

struct AnimatorFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // Initialised from rt, so rt has to stay declared above it.
    Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
    std::vector<std::string> log;

    void SetUp() override {
        animator.SetController(UnitController());
        animator.onStateEvent = [this](std::string_view name, int) { log.push_back("event " + std::string(name)); };
    }
    // A frame is 0.1 s unless told otherwise, a tenth of Idle's loop.
    void Frames(int n, std::int64_t micros = 100000) {
        for (int i = 0; i < n; ++i) rt.Tick(micros);
    }
};

TEST_F(AnimatorFixture, EntersTheDefaultStateAndFiresTimedEventsOncePerLoop) {
    auto idle = std::make_shared<Recorder>(&log, "idle");
    // The controller was set in SetUp, yet nothing is entered before the first step, so a
    // behaviour added here still hears the entry.
    ASSERT_TRUE(animator.AddBehaviour(0, "Idle", idle));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.CurrentStateName(1), "Wave");
    EXPECT_EQ(log, std::vector<std::string>{"enter idle 0.0"});
    // Five frames after the entering one bring the time to 0.5, and an event fires on the step
    // that reaches its time, not on the one after.
    Frames(5);
    EXPECT_EQ(log.back(), "event step");
    // Fifteen frames have now advanced the state by 1.5 lengths, passing the event at 0.5 and
    // again at 1.5.
    Frames(10);  // two and a half loops in all
    EXPECT_EQ(std::count(log.begin(), log.end(), "event step"), 2);
    // Sixteen frames have run, but the one that entered the state is not an update.
    EXPECT_EQ(idle->updates, 15);
    // The time keeps counting across loops and is not wrapped back below 1.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().shortNameHash, AnimatorController::StringToHash("Idle"));

    // From 1.5 to 4.5 the step passes 2.5, 3.5 and 4.5, so three events join the two already
    // heard.
    animator.Step(3.f);  // a long step passes the event once per loop
    EXPECT_EQ(std::count(log.begin(), log.end(), "event step"), 5);
}

TEST_F(AnimatorFixture, TriggersAreUsedUpByTheTransitionTheyFireAndExitTimeWaitsForTheEnd) {
    auto attack = std::make_shared<Recorder>(&log, "attack");
    animator.AddBehaviour(0, "Attack", attack);
    Frames(2);
    animator.SetTrigger("attack");
    // A trigger reads as a set bool until a transition uses it.
    EXPECT_TRUE(animator.GetBool("attack"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("attack"));  // used up
    Frames(2);                                 // 0.2 s of 0.5: before the swing at 0.6
    EXPECT_EQ(log.back(), "enter attack 0.0");
    // Now 0.4 s in, at 0.8 of the length: past the swing at 0.6 but short of the exit at 1.
    Frames(2);
    EXPECT_EQ(log.back(), "event swing");
    EXPECT_TRUE(animator.IsInState("Attack"));  // waits for its exit time
    // Attack's 0.5 s is up on the first of these frames; the second leaves room for rounding in
    // the summed time.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Just the entry, the swing and the exit: Idle never runs for 0.5 s here on either side of the
    // attack, so its "step" stays out of the log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].substr(0, 13), "exit attack 1");
    // A trigger still set would send Idle back to Attack on one of these frames.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));  // no trigger left over
}

// A state's behaviours hear each frame the layer stays in it, whenever they were added: before
// the first step, while in that state, or while in another one.
TEST(AnimatorBehaviours, ABehaviourAddedAtAnyTimeHearsEachFrameItsStateGoesOn) {
    // Attack begins on frame 4 and lasts about five frames. So "Idle" is added before the first
    // step, while in it, and during Attack; "Attack" is added while Idle plays and in the middle
    // of its own run.
    const struct {
        const char* state;
        int addAtFrame;
    } cases[] = {{"Idle", 0}, {"Idle", 3}, {"Attack", 2}, {"Attack", 6}, {"Idle", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " from frame " + std::to_string(c.addAtFrame));
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
        animator.SetController(UnitController());
        std::vector<std::string> log;
        auto recorder = std::make_shared<Recorder>(&log, c.state);
        int expected = 0;
        for (int frame = 0; frame < 20; ++frame) {
            if (frame == c.addAtFrame) {
                ASSERT_TRUE(animator.AddBehaviour(0, c.state, recorder));
            }
            // The second visit shows that a late addition is also heard when the state is entered
            // again.
            if (frame == 4 || frame == 12) animator.SetTrigger("attack");  // Attack plays 0.5 s each time
            // The state is read on both sides of the tick because the frames that enter or leave
            // it send no update.
            const std::string before = animator.CurrentStateName();
            rt.Tick(100000);
            // Worked out from the states seen: heard on a frame that began and ended in the state.
            if (frame >= c.addAtFrame && before == c.state && animator.CurrentStateName() == c.state) ++expected;
        }
        // Without this, a recorder that heard nothing would pass with 0 equal to 0.
        EXPECT_GT(expected, 0);
        EXPECT_EQ(recorder->updates, expected);
    }
}

TEST_F(AnimatorFixture, AnyStateTransitionsAndPlayAndLayerWeights) {
    Frames(1);
    // A bool stays set, unlike a trigger, so the any-state condition holds on each later frame
    // too.
    animator.SetBool("dead", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Die"));
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Die"));  // an any-state transition does not re-enter its target
    animator.SetBool("dead", false);
    // Play acts at once, with no frame in between. Its last argument is a fraction of the length,
    // so Attack starts 0.25 s in.
    animator.Play("Attack", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.f);
    animator.SetLayerWeight(1, 0.75f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator.GetFloat("speed"), 2.f);
    // "speed" is declared as a float, but the integer setter and getter work on it as well.
    animator.SetInteger("speed", 3);
    EXPECT_EQ(animator.GetInteger("speed"), 3);
    animator.SetFloat("speed", 1e20f);  // read back as an int: limited, not undefined
    EXPECT_EQ(animator.GetInteger("speed"), std::numeric_limits<int>::max());
}

// Four layers, each with its own length, speed and events (the third without): every layer,
// also those past the first two, keeps the time and events the formula gives and leaves by its
// own trigger alone.
TEST(AnimatorLayers, EachOfManyLayersKeepsItsOwnTimeEventsAndWayOut) {
    struct Shape {
        float length, speed;
        bool events;
    };
    // With the animator's own factor of 1.5, these layers advance 1.5, 6, 0.375 and 6 lengths a
    // second.
    const Shape shapes[] = {{1.f, 1.f, true}, {0.5f, 2.f, true}, {2.f, 0.5f, false}, {0.25f, 1.f, true}};
    auto c = std::make_shared<C>();
    for (int l = 0; l < 4; ++l) {
        // Each layer has its own trigger, so one that reacts to a neighbour's shows up.
        const std::string go = "go" + std::to_string(l);
        c->parameters.push_back({go, C::ParameterType::Trigger});
        C::Layer layer;
        layer.name = "L" + std::to_string(l);
        std::vector<C::StateEvent> events;
        if (shapes[l].events) events.push_back({0.5f, "e" + std::to_string(l)});
        layer.states = {{"A", shapes[l].length, shapes[l].speed, true, events}, {"B", 1.f, 1.f, true, {}}};
        layer.transitions = {{"A", "B", {{go, C::ConditionMode::If}}, false, 0.f}};
        c->layers.push_back(layer);
    }
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
    animator.SetController(c);
    animator.speed = 1.5f;
    std::vector<int> heard(4, 0);
    animator.onStateEvent = [&](std::string_view, int layer) { ++heard[static_cast<std::size_t>(layer)]; };
    rt.Tick(100000);  // every layer enters A
    // Taken from the clock so that the formula uses the same rounded float as the animator.
    const float dt = rt.Time().DeltaTime();
    for (int i = 0; i < 7; ++i) rt.Tick(100000);
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        double t = 0.0;
        // The 1.5 repeats animator.speed above; change both together. Seven ticks are counted
        // because the first one only entered the states.
        for (int i = 0; i < 7; ++i) t += static_cast<double>(dt) * (1.5 * shapes[l].speed) / shapes[l].length;
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(l).normalizedTime, t, 1e-5);
        // Counts the passes of 0.5, 1.5, 2.5 and so on up to t. After 0.7 s layer 1 stands at 4.2,
        // which gives floor(3.7) + 1 = 4; layer 0 at 1.05 gives 1.
        const int passes = shapes[l].events && t >= 0.5 ? static_cast<int>(std::floor(t - 0.5)) + 1 : 0;
        EXPECT_EQ(heard[static_cast<std::size_t>(l)], passes);
    }
    // Going from the top layer down makes k >= l the whole answer: first only layer 3 is in B,
    // then layers 2 and 3.
    for (int l : {3, 2}) {
        animator.SetTrigger("go" + std::to_string(l));
        rt.Tick(100000);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(animator.IsInState("B", k), k >= l) << "trigger " << l << ", layer " << k;
    }
}

// Idle -> Run when "pace" > 3, Idle -> Sit when "seat" == 2, Idle -> Attack on "attack", any
// state -> Die on "dead"; Attack -> Idle by exit time. Each case idles long first, then changes
// one thing: the transition it opens fires on the next step.
TEST(AnimatorWaiting, ATransitionThatDidNotHoldFiresOnTheStepAfterAParameterOrTheStateChanges) {
    auto controller = [] {
        auto c = std::make_shared<C>();
        c->parameters = {{"attack", C::ParameterType::Trigger}, {"dead", C::ParameterType::Bool},
                         {"pace", C::ParameterType::Float}, {"seat", C::ParameterType::Int}};
        C::Layer base;
        base.name = "Base";
        // Attack is short so that its exit time comes within a few ticks.
        base.states = {{"Idle", 1.f, 1.f, true, {}}, {"Attack", 0.3f, 1.f, false, {}}, {"Run", 1.f, 1.f, true, {}},
                       {"Sit", 1.f, 1.f, true, {}}, {"Die", 1.f, 1.f, false, {}}};
        base.transitions = {
            {"", "Die", {{"dead", C::ConditionMode::If}}, false, 0.f},
            {"Idle", "Run", {{"pace", C::ConditionMode::Greater, 3.f}}, false, 0.f},
            {"Idle", "Sit", {{"seat", C::ConditionMode::Equals, 2.f}}, false, 0.f},
            {"Idle", "Attack", {{"attack", C::ConditionMode::If}}, false, 0.f},
            {"Attack", "Idle", {}, true, 1.f},
        };
        c->layers = {base};
        return c;
    };
    struct Case {
        const char* what;
        std::function<void(Animator&)> change;
        const char* expected;
    };
    // In each case the values idled on beforehand leave every way out of Idle shut, so the state
    // reached can only come from the change listed.
    const std::vector<Case> cases = {
        {"a trigger", [](Animator& a) { a.SetTrigger("attack"); }, "Attack"},
        {"a bool", [](Animator& a) { a.SetBool("dead", true); }, "Die"},
        {"a float", [](Animator& a) { a.SetFloat("pace", 4.f); }, "Run"},
        {"an int", [](Animator& a) { a.SetInteger("seat", 2); }, "Sit"},
        {"a value that does not open it, then one that does",
         [](Animator& a) {
             // Both writes fall before the same step: 2 is not above 3 and 5 is, so the last value
             // has to decide.
             a.SetFloat("pace", 2.f);
             a.SetFloat("pace", 5.f);
         },
         "Run"},
        {"the state played back to the one the values open",
         [](Animator& a) {
             // "pace" is written while Attack plays, where no transition reads it, and nothing is
             // written after the return. Entering Idle must by itself cause a new check.
             a.Play("Attack");
             a.SetFloat("pace", 4.f);
             a.Play("Idle");
         },
         "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
        animator.SetController(controller());
        // About three seconds of steps on which Idle's transitions are found shut, so an animator
        // that skips failed ones is doing so by now.
        for (int i = 0; i < 30; ++i) rt.Tick(100000);
        ASSERT_TRUE(animator.IsInState("Idle"));
        c.change(animator);
        // One tick only: a change noticed a step late fails the case.
        rt.Tick(100000);
        EXPECT_EQ(animator.CurrentStateName(), c.expected);
    }
    // Values set while another state plays open Idle's way out the step the exit time brings
    // the layer back, with nothing changed since.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    Animator& animator = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
    animator.SetController(controller());
    rt.Tick(100000);
    animator.SetTrigger("attack");
    rt.Tick(100000);
    ASSERT_TRUE(animator.IsInState("Attack"));
    // Opens the way from Idle to Run while the layer is in Attack, whose own transitions do not
    // read it.
    animator.SetFloat("pace", 4.f);
    // Stops on the first tick that finds the layer out of Attack; the limit keeps a stuck exit
    // time from looping for ever.
    for (int i = 0; i < 10 && animator.IsInState("Attack"); ++i) rt.Tick(100000);
    ASSERT_TRUE(animator.IsInState("Idle"));
    // The exit used up the previous step, as the check for Idle shows; the way on to Run is taken
    // on this one.
    rt.Tick(100000);
    EXPECT_TRUE(animator.IsInState("Run"));
}

// An animator skips the transitions whose values were not written since they last failed: after
// each series of writes it lands where a fresh animator given the same values lands, also with
// more parameters than one bit each (the high slots share one).
TEST(AnimatorWaiting, AfterWritesOfValuesATransitionReadsOrNotTheStateIsTheOneAFreshAnimatorReaches) {
    auto controller = [] {
        auto c = std::make_shared<C>();
        // With the trigger this makes 71 parameters, more than 64 bits could mark one by one. The
        // tests write p65, p66, p69 and the trigger at the high end, p1, p2, p3 and p10 at the
        // low.
        for (int i = 0; i < 70; ++i) c->parameters.push_back({"p" + std::to_string(i), C::ParameterType::Float});
        c->parameters.push_back({"attack", C::ParameterType::Trigger});
        C::Layer base;
        base.name = "Base";
        base.states = {{"Idle", 1.f, 1.f, true, {}}, {"Run", 1.f, 1.f, true, {}}, {"Sit", 1.f, 1.f, true, {}},
                       {"Attack", 1.f, 1.f, true, {}}};
        base.transitions = {
            {"Idle", "Run", {{"p65", C::ConditionMode::Greater, 3.f}}, false, 0.f},
            {"Idle", "Sit", {{"p2", C::ConditionMode::Equals, 2.f}, {"p3", C::ConditionMode::Less, 1.f}}, false, 0.f},
            {"Idle", "Attack", {{"attack", C::ConditionMode::If}}, false, 0.f},
        };
        C::Layer upper;
        upper.name = "Upper";
        upper.states = {{"Calm", 1.f, 1.f, true, {}}, {"Alert", 1.f, 1.f, true, {}}};
        // "p2" is also read by the base layer, so one write concerns both layers, and each has to
        // judge it for itself.
        upper.transitions = {{"Calm", "Alert", {{"p2", C::ConditionMode::Greater, 1.f}}, false, 0.f}};
        c->layers = {base, upper};
        return c;
    };
    using Write = std::pair<const char*, float>;
    // Writes go in listed order and a name may come twice in one step; an empty list is a step
    // with nothing written.
    struct Case {
        const char* what;
        std::vector<std::vector<Write>> steps;  // the writes before each step
    };
    // In the third case p3 = 5 keeps Sit shut though p2 = 2 already fits, p10 matters to nobody,
    // and p3 = 0 then opens it. In the fifth, p65 is back at 0 before the step, so the layer must
    // stay until 3.5 arrives.
    const std::vector<Case> cases = {
        {"a value no transition reads, then one that opens", {{{"p10", 1.f}}, {{"p65", 4.f}}}},
        {"a high value that does not open, then another high one that does", {{{"p66", 9.f}}, {{"p65", 4.f}}}},
        {"one of two conditions, then the other", {{{"p3", 5.f}, {"p2", 2.f}}, {{"p10", 1.f}}, {{"p3", 0.f}}}},
        {"the upper layer's value written while the base waits", {{{"p2", 2.f}, {"p3", 4.f}}, {}, {{"p3", 0.5f}}}},
        {"a value that opens written back before the step", {{{"p65", 4.f}, {"p65", 0.f}}, {{"p66", 1.f}}, {{"p65", 3.5f}}}},
        {"a trigger after unrelated writes", {{{"p69", 1.f}}, {{"p1", 1.f}}, {{"attack", 1.f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        Animator& run = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
        run.SetController(controller());
        // The first tick enters the states and the others find the transitions shut, so the writes
        // meet an animator that is already waiting.
        for (int i = 0; i < 5; ++i) rt.Tick(100000);
        std::map<std::string, float> values;
        for (const auto& writes : c.steps) {
            for (const auto& [name, value] : writes) {
                // A trigger is not kept in values, because it must not be given again to the fresh
                // animators of later steps.
                if (std::string(name) == "attack") {
                    run.SetTrigger(name);
                } else {
                    run.SetFloat(name, value);
                    values[name] = value;
                }
            }
            // A layer still in its first state decides by the values alone, as a fresh one does.
            const bool baseWaits = run.IsInState("Idle"), upperWaits = run.IsInState("Calm", 1);
            rt.Tick(100000);
            // A fresh animator: in its default states, then every value as written so far.
            engine::Runtime freshRt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
            Animator& fresh = freshRt.Scenes().CreateObject("unit").AddComponent<Animator>();
            fresh.SetController(controller());
            // Enters the default states before any value is written, so the next tick is the fresh
            // animator's first check with those values.
            freshRt.Tick(100000);
            for (const auto& [name, value] : values) fresh.SetFloat(name, value);
            // Looks at the last write only, so a case that sets the trigger has to put it at the
            // end of its step.
            if (!writes.empty() && std::string(writes.back().first) == "attack") fresh.SetTrigger("attack");
            freshRt.Tick(100000);
            if (baseWaits) {
                EXPECT_EQ(run.CurrentStateName(0), fresh.CurrentStateName(0));
            }
            if (upperWaits) {
                EXPECT_EQ(run.CurrentStateName(1), fresh.CurrentStateName(1));
            }
        }
        EXPECT_FALSE(run.IsInState("Idle")) << "each case ends on a way out";
    }
}

// Bad input must leave the animator as it was: the state, its time and the layer weights all read
// as before.
TEST_F(AnimatorFixture, UnknownNamesAndBadNumbersAreLoggedOrIgnored) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so the old one has to be put back before the test
    // returns.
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
    // Fewer lines than the seven bad calls above, so some of them are passed over without a word.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Neither the NaN step nor the negative one moved the time. Playing backwards is done through
    // a negative speed, not a negative step.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    EXPECT_EQ(animator.GetLayerWeight(9), 0.f);

    Animator& bare = rt.Scenes().CreateObject("bare").AddComponent<Animator>();
    Frames(1);  // no controller: nothing to play
    EXPECT_EQ(bare.CurrentStateName(), "");
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo().length, 0.f);
}

TEST_F(AnimatorFixture, StatesRunOnGameTimeUnlessUnscaled) {
    // At scale 0 the first frame still enters Idle, but no game time passes after that.
    rt.Time().SetTimeScale(0.f);
    Frames(6);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    animator.unscaledTime = true;
    // Idle was already entered, so all five frames count: 5 * 0.1 s of a 1 s state is 0.5.
    Frames(5);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
}

// The game's runs skip the poses of figures nobody drew; the states, their timing, the timed
// events and the behaviours stay exactly those of a figure posed every frame (the game's logic
// reads them), and a figure drawn in the last frame is posed as it would have been.
TEST(AnimatorUndrawn, KeepsStatesEventsAndBehavioursAndPosesOnlyAFigureDrawnInTheLastFrame) {
    // Both runs share this controller, so the clips are put in before either animator receives it.
    auto controller = UnitController();
    auto lift = std::make_shared<engine::anim::AnimationClip>();
    lift->length = 1.f;
    engine::anim::AnimationClip::Track arm;
    arm.part = "Arm";
    arm.position = true;
    // The arm climbs from 0 to 1 over the clip, so its height tells at once whether and when it
    // was posed.
    arm.keys = {{0.f, glm::vec3(0.f), {}, glm::vec3(1.f)}, {1.f, {0.f, 1.f, 0.f}, {}, glm::vec3(1.f)}};
    lift->tracks = {arm};
    controller->layers[0].states[0].motion = lift;  // Idle
    controller->layers[0].states[1].motion = lift;  // Attack

    // One complete scene with its log. The event callback and the recorder both keep pointers into
    // it, so a Run must stay where it was built.
    struct Run {
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};
        engine::SceneObject& unit = rt.Scenes().CreateObject("unit");
        engine::SceneObject& arm = rt.Scenes().CreateObject("Arm");
        Animator* animator = nullptr;
        std::vector<std::string> log;
        std::shared_ptr<Recorder> attack = std::make_shared<Recorder>(&log, "attack");
        explicit Run(const std::shared_ptr<C>& controller, bool skip) {
            // The only difference between the two runs; anything else that differs afterwards
            // comes from skipping.
            rt.SetSkipUndrawn(skip);
            arm.SetParent(&unit);
            animator = &unit.AddComponent<Animator>();
            animator->SetController(controller);
            animator->AddBehaviour(0, "Attack", attack);
            animator->onStateEvent = [this](std::string_view name, int layer) {
                log.push_back("event " + std::string(name) + " " + std::to_string(layer));
            };
        }
        float ArmY() const { return arm.GetTransform().LocalPosition().y; }
    };
    Run posed(controller, false), undrawn(controller, true);
    // The arm never goes below 0, so -1 makes the last comparison fail if no drawn frame was ever
    // posed.
    float lastPosed = -1.f, highest = 0.f;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (Run* run : {&posed, &undrawn}) {
            if (frame == 3) run->animator->SetTrigger("attack");
            if (frame == 30) run->animator->SetBool("dead", true);
        }
        const bool drawn = frame >= 12 && frame < 20;  // drawn in the frame before this one
        // Marked with the count as it stands before the tick, so the coming tick finds the figure
        // drawn in the frame just past.
        if (drawn) undrawn.unit.MarkDrawn(undrawn.rt.Time().FrameCount());
        posed.rt.Tick(100000);
        undrawn.rt.Tick(100000);
        for (Run* run : {&posed, &undrawn})
            run->log.push_back(run->animator->CurrentStateName() + " " +
                               std::to_string(run->animator->GetCurrentAnimatorStateInfo().normalizedTime));
        highest = std::max(highest, posed.ArmY());
        if (drawn) {
            // Must hold on frame 12 already, the first one posed after twelve skipped, so the pose
            // has to follow from the current time and not from earlier poses.
            EXPECT_FLOAT_EQ(undrawn.ArmY(), posed.ArmY());
            lastPosed = undrawn.ArmY();
        } else if (frame < 12) {
            EXPECT_EQ(undrawn.ArmY(), 0.f) << "never drawn: the figure keeps its rest pose";
        }
    }
    // Compares the events, the entry and exit of Attack, and the state with its time on each
    // frame, all in order.
    EXPECT_EQ(undrawn.log, posed.log);
    EXPECT_EQ(undrawn.attack->updates, posed.attack->updates);
    // Shows that the equal logs have something in them: Idle plays for about two seconds after the
    // attack and passes its event twice.
    EXPECT_GT(std::count(posed.log.begin(), posed.log.end(), "event step 0"), 1);
    EXPECT_EQ(std::count(posed.log.begin(), posed.log.end(), "event swing 0"), 1);
    EXPECT_EQ(posed.animator->CurrentStateName(), "Die");
    EXPECT_GT(highest, 0.5f) << "the clips move the arm";
    EXPECT_EQ(undrawn.ArmY(), lastPosed) << "after the drawn frames it keeps the pose they left";
}

// A layer whose last check fired nothing steps its time alone until an exit time ahead comes or a
// value is written: after every step of each script the state is the one a fresh animator, put
// in the same state at the same time with the same values, reaches in that one step.
TEST(AnimatorWaiting, AQuietLayerLandsWhereAFreshCheckOfTheSameStepLands) {
    auto controller = [] {
        auto c = std::make_shared<C>();
        // Idle's ways out need both their value and their exit time, so each can be held shut by
        // either one.
        c->parameters = {{"go", C::ParameterType::Float}, {"tired", C::ParameterType::Bool},
                         {"hit", C::ParameterType::Trigger}};
        C::Layer base;
        base.name = "Base";
        base.states = {{"Idle", 1.f, 1.f, true, {}}, {"Walk", 1.f, 1.f, true, {}}, {"Rest", 2.f, 1.f, false, {}},
                       {"Hit", 0.5f, 1.f, false, {}}};
        base.transitions = {
            {"", "Hit", {{"hit", C::ConditionMode::If}}, false, 0.f},
            {"Idle", "Walk", {{"go", C::ConditionMode::Greater, 0.5f}}, true, 0.35f},
            {"Idle", "Rest", {{"tired", C::ConditionMode::If}}, true, 0.75f},
            {"Walk", "Idle", {{"go", C::ConditionMode::Less, 0.5f}}, true, 0.65f},
            {"Walk", "Rest", {{"tired", C::ConditionMode::If}}, true, 1.45f},
            {"Rest", "Idle", {}, true, 0.98f},
            {"Hit", "Idle", {}, true, 0.98f},
        };
        c->layers = {base};
        return c;
    };
    using Act = std::function<void(Animator&)>;
    struct Case {
        const char* what;
        // Keyed by step number; steps without an entry run with no write, which is when a waiting
        // layer may move its time alone.
        std::map<int, Act> before;  // acts before the step of that number
    };
    const auto go = [](float v) { return [v](Animator& a) { a.SetFloat("go", v); }; };
    const std::vector<Case> cases = {
        {"exit times passed closed, then a value opens the first", {{12, go(1.f)}}},
        {"a value open before the first exit time", {{1, go(1.f)}}},
        {"the second exit time, the first passed closed", {{1, [](Animator& a) { a.SetBool("tired", true); }}}},
        {"a trigger on a waiting layer", {{5, [](Animator& a) { a.SetTrigger("hit"); }}}},
        {"a way back whose exit time is ahead in the new state", {{1, go(1.f)}, {8, go(0.f)}, {30, go(1.f)}}},
        {"a later exit time in the new state, values set long before", {{1, go(1.f)}, {2, [](Animator& a) { a.SetBool("tired", true); }}}},
        {"played into another state and back between two steps",
         {{6, [](Animator& a) {
               // Before step 6 Idle stands at 0.6. This leaves it in the same state but at 0.1,
               // with the exit time of 0.35 ahead again, so a wait worked out for the old time no
               // longer applies.
               a.Play("Walk");
               a.Play("Idle", 0, 0.1f);
           }},
          {7, go(1.f)}}},
        {"faster, then backwards, then forwards past the exit times",
         {{1, [](Animator& a) { a.speed = 2.f; }},
          {3, [](Animator& a) { a.speed = -1.f; }},
          {6, [](Animator& a) { a.SetBool("tired", true); }},
          {12, [](Animator& a) { a.speed = 1.3f; }}}},
    };
    constexpr float kStep = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        Animator& run = rt.Scenes().CreateObject("unit").AddComponent<Animator>();
        run.SetController(controller());
        // Step is called directly, so the step length is exactly kStep and no clock has a say in
        // it.
        run.Step(kStep);  // enters Idle
        std::vector<std::string> visited;
        for (int step = 0; step < 45; ++step) {
            SCOPED_TRACE(step);
            if (const auto act = c.before.find(step); act != c.before.end()) act->second(run);
            // State, time and trigger are noted after the act and before the step, because the
            // fresh animator must start from that very moment and the step may use up the trigger.
            const std::string state = run.CurrentStateName();
            const float at = run.GetCurrentAnimatorStateInfo().normalizedTime;
            const bool hit = run.GetBool("hit");
            run.Step(kStep);
            // Repeats are folded together, so the list holds changes of state only.
            if (visited.empty() || visited.back() != run.CurrentStateName()) visited.push_back(run.CurrentStateName());

            // A new animator for each step has no earlier failed check to rely on. It also
            // restarts from the running one's values, so each step is judged alone and errors do
            // not add up.
            engine::Runtime freshRt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
            Animator& fresh = freshRt.Scenes().CreateObject("unit").AddComponent<Animator>();
            fresh.SetController(controller());
            fresh.Step(kStep);
            fresh.speed = run.speed;
            // Follows the fresh animator's first step, which enters Idle, and then moves it to the
            // noted state and time without a frame passing.
            fresh.Play(state, 0, at);
            fresh.SetFloat("go", run.GetFloat("go"));
            fresh.SetBool("tired", run.GetBool("tired"));
            if (hit) fresh.SetTrigger("hit");
            fresh.Step(kStep);
            ASSERT_EQ(run.CurrentStateName(), fresh.CurrentStateName()) << "from " << state << " at " << at;
        }
        // Idle is the first entry, so a second one proves that a transition fired and the
        // comparison was not just Idle against Idle.
        EXPECT_GT(visited.size(), 1u) << "each script leaves Idle";
    }
}

}  // namespace

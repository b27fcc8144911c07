/*
 * Runs behaviour trees written as JSON text one tick at a time and compares the lines their tasks
 * leave in a shared trace with the exact lines expected. Use parses a tree and sets it on the
 * fixture's component, Frame ticks the runtime once and returns that tick's lines, so the order of
 * hooks within a tick is pinned down as well as the result. Between frames the tests change
 * blackboard variables, disable or deactivate the tree, or set another one. Counters kept in the
 * task objects show whether an object was reused, and the closing tests use the blackboard and the
 * task registry on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/bt/BtTestTasks.h"
#include "tests/support/LogCapture.h"

namespace {

using bttest::Probe;
using bttest::Trace;
using engine::bt::BehaviourTree;
using engine::bt::TaskStatus;
using Strings = std::vector<std::string>;

struct TreeFixture : ::testing::Test {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    // Must come before the library, which is built from it. Some tests register further types
    // after that and expect the library to parse them, so the library has to work on this very
    // registry.
    engine::bt::TaskRegistry registry = bttest::MakeRegistry();
    engine::bt::TreeLibrary library{registry};
    BehaviourTree& tree = rt.Scenes().CreateObject("unit").AddComponent<BehaviourTree>();

    // The trace is one static list for the whole program, so lines of an earlier test would
    // otherwise still be in it.
    void SetUp() override { Trace().clear(); }

    // The extra text goes between the name and the root, so it must be empty or end with its own
    // comma, as in "restartWhenComplete": true, for example.
    void Use(const std::string& root, const std::string& extra = "") {
        auto asset = library.Parse("{\"name\": \"T\", " + extra + " \"root\": " + root + "}", "T");
        // The assertion leaves only this method, not the test that called it; the component then
        // keeps the tree it had.
        ASSERT_TRUE(asset);
        tree.SetTree(asset);
    }
    // The trace of one frame.
    Strings Frame() {
        // Lines written outside a tick, such as the end of a task cut by DisableBehaviour, are
        // lost here. Tests that want them read Trace() before the next Frame.
        Trace().clear();
        rt.Tick(16000);
        return Trace();
    }
    // The cast is unchecked, so the node must be a Probe. The root is node 0 and its children
    // follow: in a flat sequence the second child is node 2.
    Probe& ProbeAt(int node) { return *static_cast<Probe*>(tree.TaskAt(node)); }
};

TEST_F(TreeFixture, TicksOncePerFrameWithTheFirstUpdateOnTheTickOfStart) {
    // A probe answers Running for as many updates as its ticks say and finishes on the one after.
    // With ticks 1, a needs two frames; b has none and finishes on its first update.
    Use(R"({"type": "Sequence", "children": [
            {"type": "Probe", "name": "a", "ticks": 1},
            {"type": "Probe", "name": "b"}]})");
    EXPECT_EQ(Frame(), (Strings{"start a", "update a"}));
    // a finishes and b runs within the same tick.
    EXPECT_EQ(Frame(), (Strings{"update a", "end a", "start b", "update b", "end b"}));
    EXPECT_EQ(tree.RootStatus(), TaskStatus::Success);
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Completed);
    // A completed tree stays completed: without restartWhenComplete further frames run no task.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TreeFixture, CompositesAndDecoratorsAnswerAsTheirChildrenDecide) {
    const auto probe = [](const char* name, const char* result) {
        return std::string(R"({"type": "Probe", "name": ")") + name + R"(", "result": ")" + result + "\"}";
    };
    const auto with = [](const char* type, std::initializer_list<std::string> children) {
        std::string s = std::string(R"({"type": ")") + type + R"(", "children": [)";
        bool first = true;
        for (const auto& c : children) {
            s += (first ? "" : ",") + c;
            first = false;
        }
        return s + "]}";
    };
    // The started list is what proves the short cut: a child that is missing from it was never
    // reached, as c after the failing b in the first row.
    struct Case {
        std::string root;
        TaskStatus status;
        Strings started;
    };
    const Case cases[] = {
        {with("Sequence", {probe("a", "Success"), probe("b", "Failure"), probe("c", "Success")}), TaskStatus::Failure, {"a", "b"}},
        {with("Selector", {probe("a", "Failure"), probe("b", "Success"), probe("c", "Success")}), TaskStatus::Success, {"a", "b"}},
        {with("Selector", {probe("a", "Failure"), probe("b", "Failure")}), TaskStatus::Failure, {"a", "b"}},
        {with("Parallel", {probe("a", "Success"), probe("b", "Success")}), TaskStatus::Success, {"a", "b"}},
        {with("Inverter", {probe("a", "Success")}), TaskStatus::Failure, {"a"}},
        {with("Inverter", {probe("a", "Failure")}), TaskStatus::Success, {"a"}},
        {with("ForceSuccess", {probe("a", "Failure")}), TaskStatus::Success, {"a"}},
        {with("Sequence", {probe("a", "None")}), TaskStatus::Failure, {"a"}},  // no status: a failure
    };
    // Lives across all the cases, so the count after the loop covers every tree set here.
    testsupport::LogCapture logs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        Use(c.root);
        Strings started;
        // None of these probes waits, so one frame settles each case. "start " is six characters
        // long, and cutting them off leaves the probe's name.
        for (const auto& line : Frame())
            if (line.rfind("start ", 0) == 0) started.push_back(line.substr(6));
        EXPECT_EQ(tree.RootStatus(), c.status);
        EXPECT_EQ(started, c.started);
    }
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "Task 'Probe' of tree 'T' answered no status"), 1);
}

TEST_F(TreeFixture, RepeatsKeepTheirTaskObjectsAndRunTheChildOncePerTick) {
    Use(R"({"type": "Repeat", "children": [{"type": "Probe", "name": "a"}]})");
    // A Repeat without a count never finishes by itself. The child succeeds in each frame and is
    // started again in the next one, not within the same tick.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(ProbeAt(1).starts, 5);  // the same object, started once per frame
    EXPECT_EQ(tree.RootStatus(), TaskStatus::Running);

    struct Case {
        std::string root;
        int frames;  // until the root finishes
        TaskStatus status;
    };
    // With a count, a failing child does not cut the repeats short: all three runs happen and the
    // answer is Failure. endOnFailure ends on the first failed run. UntilFailure turns the awaited
    // failure into Success, here in frame 2 because ticks 1 makes the child wait one frame first.
    const Case cases[] = {
        {R"({"type": "Repeat", "count": 3, "children": [{"type": "Probe", "name": "a"}]})", 3, TaskStatus::Success},
        {R"({"type": "Repeat", "count": 3, "children": [{"type": "Probe", "name": "a", "result": "Failure"}]})", 3,
         TaskStatus::Failure},
        {R"({"type": "Repeat", "endOnFailure": true, "children": [{"type": "Probe", "name": "a", "result": "Failure"}]})",
         1, TaskStatus::Failure},
        {R"({"type": "UntilFailure", "children": [{"type": "Probe", "name": "a", "ticks": 1, "result": "Failure"}]})", 2,
         TaskStatus::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        Use(c.root);
        // Every frame before the last must leave the root Running: for 3 frames that is i = 1 and
        // 2, and for 1 frame the loop is skipped.
        for (int i = 1; i < c.frames; ++i) {
            Frame();
            EXPECT_EQ(tree.RootStatus(), TaskStatus::Running) << "frame " << i;
        }
        Frame();
        EXPECT_EQ(tree.RootStatus(), c.status);
    }
}

TEST_F(TreeFixture, UntilFailureRepeatsAChildThatSucceeds) {
    Use(R"({"type": "UntilFailure", "children": [{"type": "Probe", "name": "a"}]})");
    for (int i = 0; i < 4; ++i) Frame();
    // Four frames, four successful runs of the same object: success never ends an UntilFailure.
    EXPECT_EQ(ProbeAt(1).starts, 4);
    EXPECT_EQ(tree.RootStatus(), TaskStatus::Running);
}

TEST_F(TreeFixture, ParallelFailsWhenOneChildFailsAndCutsTheOthers) {
    Use(R"({"type": "Parallel", "children": [
            {"type": "Probe", "name": "long", "ticks": 10},
            {"type": "Probe", "name": "short", "ticks": 1, "result": "Failure"},
            {"type": "Probe", "name": "quick"}]})");
    // The children take their turns in order within one tick. Only quick finishes here; the other
    // two stay running.
    EXPECT_EQ(Frame(), (Strings{"start long", "update long", "start short", "update short", "start quick",
                                "update quick", "end quick"}));
    // The second update of short fails. It ends first, then long is cut with an end of its own
    // although it never finished; quick has ended already and is not ended twice.
    EXPECT_EQ(Frame(), (Strings{"update long", "update short", "end short", "end long"}));
    EXPECT_EQ(tree.RootStatus(), TaskStatus::Failure);
}

TEST_F(TreeFixture, ParallelSucceedsOnceEveryChildHasWithoutRerunningTheFinished) {
    // With ticks 2, b answers Running in frames 1 and 2 and succeeds in frame 3, while a is done
    // in frame 1 and must not be heard again.
    Use(R"({"type": "Parallel", "children": [
            {"type": "Probe", "name": "a"}, {"type": "Probe", "name": "b", "ticks": 2}]})");
    Frame();
    EXPECT_EQ(Frame(), (Strings{"update b"}));
    EXPECT_EQ(Frame(), (Strings{"update b", "end b"}));
    EXPECT_EQ(tree.RootStatus(), TaskStatus::Success);
    EXPECT_EQ(ProbeAt(1).starts, 1);
}

TEST_F(TreeFixture, SelfAbortCutsTheRunningTaskWhenItsConditionChanges) {
    // Sequence: a condition that held now fails; selector: a condition that failed now holds.
    struct Case {
        const char* type;
        bool before;
        TaskStatus status;
    };
    // The two rows mirror each other. In the sequence ok goes from true to false, so the condition
    // and the sequence fail; in the selector it goes from false to true, so both succeed.
    for (const Case c : {Case{"Sequence", true, TaskStatus::Failure}, Case{"Selector", false, TaskStatus::Success}}) {
        SCOPED_TRACE(c.type);
        Use(std::string(R"({"type": ")") + c.type + R"(", "abort": "Self", "children": [
                {"type": "Flag", "var": "ok"}, {"type": "Probe", "name": "work", "ticks": 100}]})",
            R"("variables": [{"name": "ok", "type": "Bool", "value": )" + std::string(c.before ? "true" : "false") +
                "}],");
        EXPECT_EQ(Frame(), (Strings{"ask ok", "start work", "update work"}));
        EXPECT_EQ(Frame(), (Strings{"ask ok", "update work"}));  // unchanged: work goes on
        tree.Variables().Set<bool>("ok", !c.before);
        // There is no "update work" here: the condition is asked before the running task gets its
        // turn, and the cut task only hears its end.
        EXPECT_EQ(Frame(), (Strings{"ask ok", "end work"}));
        EXPECT_EQ(tree.RootStatus(), c.status);
    }
}

TEST_F(TreeFixture, ATreeSetAgainRunsByTheNewTreesShapeAndAborts) {
    // The instance keeps each node's kind, abort and children beside its run state: a second
    // tree of another shape must replace them all, in either direction.
    const auto sequence = [](const char* abort, const char* work) {
        return std::string(R"({"type": "Sequence", "abort": ")") + abort + R"(", "children": [
                {"type": "Flag", "var": "ok"}, {"type": "Probe", "name": ")" + work + R"(", "ticks": 100}]})";
    };
    const std::string onlyProbe = R"({"type": "Probe", "name": "first", "ticks": 100})";
    struct Case {
        std::string first, second;
        Strings afterChange;  // the frame after ok turns false under the second tree
    };
    // Each row would fail if something of the first tree survived. In the first, a leftover Self
    // abort would still ask ok; in the second, a leftover None would never ask. The last two
    // change the number of nodes, from one to three and from three to two.
    const Case cases[] = {
        {sequence("Self", "first"), sequence("None", "work"), {"update work"}},
        {sequence("None", "first"), sequence("Self", "work"), {"ask ok", "end work"}},
        {onlyProbe, sequence("Self", "work"), {"ask ok", "end work"}},
        {sequence("Self", "first"), R"({"type": "Selector", "children": [{"type": "Probe", "name": "work", "ticks": 100}]})",
         {"update work"}},
    };
    const std::string vars = R"("variables": [{"name": "ok", "type": "Bool", "value": true}],)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        Use(c.first, vars);
        // The first frame starts the tasks and the second already goes through the re-check of a
        // self abort, so the run state has been in use before the other tree replaces it.
        Frame();
        Frame();
        Use(c.second, vars);
        Frame();
        Frame();
        tree.Variables().Set<bool>("ok", false);
        EXPECT_EQ(Frame(), c.afterChange);
    }
}

// Conditions whose start and end come from the type itself, from a base between it and the
// run time's, or not at all: the walk skips only the run time's own empty hooks.
struct Hooked : engine::bt::Conditional {
    void OnStart() override { Trace().push_back("start"); }
    TaskStatus OnUpdate() override {
        Trace().push_back("ask");
        return TaskStatus::Success;
    }
    void OnEnd() override { Trace().push_back("end"); }
};
// Declares no hook of its own, so looking only at what the registered type itself declares would
// miss both start and end.
struct InheritsHooks : Hooked {};
struct OwnStart : engine::bt::Conditional {
    void OnStart() override { Trace().push_back("start"); }
    TaskStatus OnUpdate() override {
        Trace().push_back("ask");
        return TaskStatus::Success;
    }
};
// Serves only as the base between: it is never registered, and InheritsEnd adds the update.
struct EndAbove : engine::bt::Conditional {
    void OnEnd() override { Trace().push_back("end"); }
};
struct InheritsEnd : EndAbove {
    TaskStatus OnUpdate() override {
        Trace().push_back("ask");
        return TaskStatus::Success;
    }
};
struct NoHooks : engine::bt::Conditional {
    TaskStatus OnUpdate() override {
        Trace().push_back("ask");
        return TaskStatus::Success;
    }
};

TEST_F(TreeFixture, EveryHookATaskHasIsHeardWhereverItIsDeclared) {
    // These types have no fields to read, so they are registered without a reader, unlike the
    // types from MakeRegistry.
    registry.Register<Hooked>("Hooked");
    registry.Register<InheritsHooks>("InheritsHooks");
    registry.Register<OwnStart>("OwnStart");
    registry.Register<InheritsEnd>("InheritsEnd");
    registry.Register<NoHooks>("NoHooks");
    struct Case {
        const char* type;
        Strings asked;  // one run of the condition: on its first tick and on each re-check
    };
    const Case cases[] = {
        {"Hooked", {"start", "ask", "end"}},
        {"InheritsHooks", {"start", "ask", "end"}},
        {"OwnStart", {"start", "ask"}},
        {"InheritsEnd", {"ask", "end"}},
        {"NoHooks", {"ask"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Use(std::string(R"({"type": "Sequence", "abort": "Self", "children": [{"type": ")") + c.type +
            R"("}, {"type": "Probe", "name": "work", "ticks": 100}]})");
        // Both lists begin with one full run of the condition. For Hooked the first frame is
        // start, ask, end, start work, update work, and the second is start, ask, end, update
        // work: a re-check goes through start and end as well, while work is not started again.
        Strings first = c.asked, again = c.asked;
        first.insert(first.end(), {"start work", "update work"});
        again.push_back("update work");
        EXPECT_EQ(Frame(), first);
        EXPECT_EQ(Frame(), again);  // the self abort asks it again
    }
}

TEST_F(TreeFixture, LowerPriorityAbortCutsALaterBranchAndRestartsTheComposite) {
    // The variable alarm has no authored value and reads as false, so the first branch fails and
    // the selector moves on to wander.
    Use(R"({"type": "Repeat", "children": [{"type": "Selector", "children": [
            {"type": "Sequence", "abort": "LowerPriority", "children": [
                {"type": "Flag", "var": "alarm"}, {"type": "Probe", "name": "flee", "ticks": 100}]},
            {"type": "Probe", "name": "wander", "ticks": 100}]}]})",
        R"("variables": [{"name": "alarm", "type": "Bool"}],)");
    EXPECT_EQ(Frame(), (Strings{"ask alarm", "start wander", "update wander"}));
    // wander is still running, yet the condition of the earlier branch is asked again on each
    // tick; this is what the LowerPriority abort adds.
    EXPECT_EQ(Frame(), (Strings{"ask alarm", "update wander"}));
    tree.Variables().Set<bool>("alarm", true);
    // alarm is asked twice in one tick. The first time is the re-check that cuts wander; then the
    // selector begins again at its first child, whose sequence asks once more before it starts
    // flee.
    EXPECT_EQ(Frame(), (Strings{"ask alarm", "end wander", "ask alarm", "start flee", "update flee"}));
    // Its own running task is not lower priority: flee goes on.
    tree.Variables().Set<bool>("alarm", false);
    // No "ask alarm" in this frame: while the branch itself is running, its condition is not
    // re-checked, so the change to false goes unnoticed.
    EXPECT_EQ(Frame(), (Strings{"update flee"}));
}

TEST_F(TreeFixture, AConditionAnsweringRunningHoldsItsSequence) {
    // ok is true from the beginning, so only wait can hold the sequence back.
    Use(R"({"type": "Sequence", "children": [{"type": "Flag", "var": "ok", "wait": "wait"}, {"type": "Probe", "name": "go"}]})",
        R"("variables": [{"name": "ok", "type": "Bool", "value": true}, {"name": "wait", "type": "Bool", "value": true}],)");
    EXPECT_EQ(Frame(), (Strings{"ask ok"}));
    // A running condition is asked again on every tick, and the child after it stays unstarted.
    EXPECT_EQ(Frame(), (Strings{"ask ok"}));
    tree.Variables().Set<bool>("wait", false);
    EXPECT_EQ(Frame(), (Strings{"ask ok", "start go", "update go", "end go"}));
}

TEST_F(TreeFixture, PauseKeepsTheRunningTaskAndTheBlackboard) {
    Use(R"({"type": "Sequence", "children": [{"type": "Write", "var": "x", "value": 7},
            {"type": "Probe", "name": "work", "ticks": 100}]})");
    Frame();
    Frame();
    // Decides what DisableBehaviour does and so must be set before the call: true pauses the tree
    // and keeps the running task, false stops the tree and ends it.
    tree.pauseWhenDisabled = true;
    tree.DisableBehaviour();
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Paused);
    EXPECT_TRUE(Frame().empty());
    tree.EnableBehaviour();
    EXPECT_EQ(Frame(), (Strings{"update work"}));  // no second start
    // A restart would bring a fresh blackboard; the 7 from the first frame shows that this was the
    // same run.
    EXPECT_EQ(tree.Variables().Get<float>("x"), 7.f);
    EXPECT_EQ(ProbeAt(2).starts, 1);

    // Paused again, then stopped: the stop still ends the task that was running.
    tree.DisableBehaviour();
    // The next DisableBehaviour writes to the trace outside a tick, so the trace is cleared by
    // hand and read directly.
    Trace().clear();
    tree.pauseWhenDisabled = false;
    // The component is disabled already, but the call must still take effect: it turns the pause
    // into a stop.
    tree.DisableBehaviour();
    EXPECT_EQ(Trace(), (Strings{"end work"}));
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Stopped);
}

TEST_F(TreeFixture, StopEndsTheRunningTaskAndAStartBeginsFreshFromTheRoot) {
    Use(R"({"type": "Sequence", "children": [{"type": "Probe", "name": "first"}, {"type": "Write", "var": "x", "value": 7},
            {"type": "Probe", "name": "work", "ticks": 100}]})",
        R"("variables": [{"name": "x", "type": "Float", "value": 1.5}],)");
    // first and Write both finish on their first update, so this single frame gets as far as
    // starting work.
    Frame();
    EXPECT_EQ(tree.Variables().Get<float>("x"), 7.f);
    Trace().clear();
    tree.DisableBehaviour();
    EXPECT_EQ(Trace(), (Strings{"end work"}));
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Stopped);
    EXPECT_TRUE(Frame().empty());

    tree.EnableBehaviour();
    // Has to be read before the next frame, in which Write sets x to 7 again. The authored 1.5 is
    // back as soon as the tree is enabled.
    EXPECT_EQ(tree.Variables().Get<float>("x"), 1.5f);  // fresh blackboard
    EXPECT_EQ(Frame().front(), "start first");
    EXPECT_EQ(ProbeAt(3).starts, 2);  // the same task object, started again
}

TEST_F(TreeFixture, ATaskThatStopsItsTreeFromOnEndLeavesItStopped) {
    // The stop arrives from inside the walk, while the sequence is about to go on. Neither b nor
    // another round of the Repeat may run after it.
    Use(R"({"type": "Repeat", "children": [{"type": "Sequence", "children": [
            {"type": "Probe", "name": "a", "stopOnEnd": true}, {"type": "Probe", "name": "b"}]}]})");
    EXPECT_EQ(Frame(), (Strings{"start a", "update a", "end a"}));
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Stopped);
    // Stopping also leaves the component disabled, so only EnableBehaviour gets the tree going
    // again, and then from the root.
    EXPECT_FALSE(tree.Enabled());
    tree.EnableBehaviour();
    EXPECT_EQ(Frame(), (Strings{"start a", "update a", "end a"}));
}

TEST_F(TreeFixture, DeactivatingTheObjectStopsTheTreeAndReactivatingStartsItAgain) {
    Use(R"({"type": "Probe", "name": "work", "ticks": 100})");
    Frame();
    Trace().clear();
    // The task ends during this call; no tick is needed for it.
    tree.Object().SetActive(false);
    EXPECT_EQ(Trace(), (Strings{"end work"}));
    tree.Object().SetActive(true);
    EXPECT_EQ(Frame(), (Strings{"start work", "update work"}));
}

TEST_F(TreeFixture, RestartingTreesBeginAgainOnTheNextTick) {
    Use(R"({"type": "Probe", "name": "a"})", R"("restartWhenComplete": true,)");
    Frame();
    // a finishes in the first frame and the tree begins again in the second, not within the same
    // tick. That makes 2 starts, and the state is Running although the probe has finished in both
    // frames.
    Frame();
    EXPECT_EQ(tree.State(), BehaviourTree::RunState::Running);
    EXPECT_EQ(ProbeAt(0).starts, 2);
}

// Tasks of unlike sizes and alignments that fill their own bytes when the instance is built and
// check them when they run: however an instance lays its tasks out, none may overlap another or
// sit misaligned, and each is destroyed exactly once, when its tree is replaced or goes.
int& LiveTasks() {
    // Kept in a plain function because a static member of the template would be one counter for
    // each size and alignment, not one for all of them.
    static int live = 0;
    return live;
}
template <std::size_t Bytes, std::size_t Align>
struct alignas(Align) Sized : engine::bt::Action {
    std::array<unsigned char, Bytes> payload{};
    unsigned char mark = 0;
    Sized() { ++LiveTasks(); }
    ~Sized() override { --LiveTasks(); }
    // Fills the bytes as soon as the instance is built, before any task runs, so a neighbour that
    // reaches into them has time to do harm. The counter belongs to one instantiation: two Tiny
    // tasks in a tree get different marks.
    void OnAwake() override {
        static unsigned char next = 0;
        mark = ++next;
        payload.fill(mark);
    }
    TaskStatus OnUpdate() override {
        // Checked on the object's real address, because the place is chosen by the tree instance
        // and not by the compiler.
        const bool aligned = reinterpret_cast<std::uintptr_t>(this) % Align == 0;
        // A single byte that differs from the mark means something else wrote into this task.
        const bool intact = std::all_of(payload.begin(), payload.end(), [this](unsigned char b) { return b == mark; });
        Trace().push_back(aligned && intact ? "ok" : "bad");
        return aligned && intact ? TaskStatus::Success : TaskStatus::Failure;
    }
};

TEST_F(TreeFixture, TasksOfEverySizeAndAlignmentKeepTheirOwnBytesAndDieOnce) {
    registry.Register<Sized<1, 8>>("Tiny");
    registry.Register<Sized<200, 8>>("Big");
    registry.Register<Sized<8, 64>>("Wide");
    registry.Register<Sized<3, 16>>("Odd");
    // The number counts the Sized tasks only; sequences, selectors and inverters do not add to it.
    // In the third row Odd, Wide, Big, Tiny and Wide make 5, even though the selector stops at Big
    // and never runs its Tiny.
    struct Case {
        std::string root;
        int tasks;
    };
    const Case cases[] = {
        {R"({"type": "Sequence", "children": [{"type": "Tiny"}, {"type": "Wide"}, {"type": "Big"}]})", 3},
        {R"({"type": "Sequence", "children": [{"type": "Big"}, {"type": "Tiny"}, {"type": "Odd"}, {"type": "Wide"},
            {"type": "Tiny"}]})", 5},
        {R"({"type": "Sequence", "children": [{"type": "Odd"}, {"type": "Inverter", "children": [
            {"type": "Inverter", "children": [{"type": "Wide"}]}]}, {"type": "Selector", "children": [
            {"type": "Big"}, {"type": "Tiny"}]}, {"type": "Wide"}]})", 5},
        {R"({"type": "Wide"})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        Use(c.root);
        // Checked before any frame, so the tasks must exist from the moment the tree is set.
        EXPECT_EQ(LiveTasks(), c.tasks);  // the last case's tasks replaced, not added to
        Frame();
        EXPECT_EQ(tree.RootStatus(), TaskStatus::Success);
        EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "bad"), 0);
    }
    // A null tree is allowed and takes the old tasks with it.
    tree.SetTree(nullptr);
    EXPECT_EQ(LiveTasks(), 0);
    {
        // A runtime of its own inside a block, so that its destruction is the only thing that can
        // remove these tasks. Use is not called because it would set the tree on the fixture's
        // component.
        engine::Runtime other{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
        auto asset = library.Parse(std::string(R"({"name": "T", "root": )") + cases[1].root + "}", "T");
        other.Scenes().CreateObject("unit").AddComponent<BehaviourTree>().SetTree(asset);
        EXPECT_EQ(LiveTasks(), cases[1].tasks);
    }
    EXPECT_EQ(LiveTasks(), 0);  // gone with their tree
}

TEST(Blackboard, KeepsEachVariableToItsType) {
    testsupport::LogCapture logs;
    engine::bt::Blackboard b;
    EXPECT_TRUE(b.Set<int>("n", 3));
    // The first Set fixed n as an int. The refused Set returns false and leaves the 3 in place.
    EXPECT_FALSE(b.Set<float>("n", 2.f));
    EXPECT_EQ(b.Get<int>("n"), 3);
    // Reading with the wrong type gives the caller's fallback, not a converted 3, and the same
    // holds for a name that was never set.
    EXPECT_EQ(b.Get<float>("n", -1.f), -1.f);
    EXPECT_EQ(b.Get<glm::vec3>("missing", glm::vec3(1.f)), glm::vec3(1.f));
    // The refused Set and the mismatched Get leave a single warning about n between them.
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "'n'"), 1);
}

TEST(TaskRegistry, RefusesASecondRegistrationAndCompositeNames) {
    testsupport::ExpectLog(R"(BT :: Task type 'Probe' is registered already or names a composite)");
    testsupport::ExpectLog(R"(BT :: Task type 'Sequence' is registered already or names a composite)");
    testsupport::LogCapture logs;
    auto r = bttest::MakeRegistry();
    // MakeRegistry has registered Probe already, so this is the second time for the name.
    EXPECT_FALSE(r.Register<Probe>("Probe"));
    EXPECT_FALSE(r.Register<Probe>("Sequence"));
    // The refused name must not have been entered along the way. Each refusal logs one error,
    // which makes the 2 below.
    EXPECT_FALSE(r.Has("Sequence"));
    EXPECT_EQ(logs.Errors(), 2);
}

}  // namespace

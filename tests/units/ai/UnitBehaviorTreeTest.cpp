/*
 * Runs a small behaviour tree on a spawned unit and checks what a task can reach through that unit
 * and when its blackboard is replaced. The rig writes a one-node document, Guard, whose root is
 * the probe task below; spawning a unit with that tree name and ticking a frame starts the task,
 * which records what it sees and writes a target. The tests then read those records after
 * switching off, reuse, pause and stop. The document, the task registration and the injection
 * binding have to be in place before a unit is spawned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/bt/BehaviourTree.h"
#include "tests/support/LogCapture.h"
#include "tests/units/core/UnitRig.h"
#include "units/ai/AUnitAction.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

// Runs until cut; notes what it reaches through IUnitData and writes the blackboard.
struct Remember : AUnitAction {
    glm::vec3 to{0.f};
    int starts = 0;
    int ends = 0;
    Unit* seenUnit = nullptr;
    UnitsModel* seenModel = nullptr;
    bool sawControllers = false;
    void OnStart() override {
        ++starts;
        seenUnit = GetUnit();
        // On a tree that belongs to no unit there is neither context nor blackboard, so both are
        // checked before use; the last test runs the task in just that setting.
        seenModel = Context() ? Context()->UnitsModel : nullptr;
        sawControllers = Controllers() != nullptr;
        if (Variables()) Variables()->TargetPosition = to;
    }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { ++ends; }
};

struct BrainRig : UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;

    BrainRig() {
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        std::ofstream(scratch.Path() / "BehaviourTrees" / "Guard.json")
            << R"({"root": {"type": "Remember", "to": [5, 0, 0]}})";
        // The unit's component gets its tree by name, so this registry must know the task and be
        // bound for injection before the first Spawn.
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        trees->Tasks().Register<Remember>("Remember", [](Remember& r, engine::bt::TaskFields& f) { f.Required("to", r.to); });
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
    }
    // A unit with its tree, placed, enabled and initialised as a spawner does.
    Unit& Spawn(const std::string& tree, glm::vec3 at) {
        Unit& u = Make(eUnitType::Enemy, 1, at, false);
        // The tree name is set while the object is still inactive, so it is already there when
        // activation and InitUnit run.
        u.Object().AddComponent<UnitBehaviorTree>().tree = tree;
        u.Object().SetActive(true);
        u.InitUnit();
        return u;
    }
    static UnitBehaviorTree& Brain(Unit& u) { return *u.Object().GetComponent<UnitBehaviorTree>(); }
    // The cast is unchecked: node 0 must be a Remember, which holds for Guard and not for a
    // refused tree.
    static Remember& Task(Unit& u) { return *static_cast<Remember*>(Brain(u).TaskAt(0)); }
};

TEST_F(BrainRig, EachStartGetsAFreshBlackboardAndItsTasksReachTheirUnit) {
    Unit& u = Spawn("Guard", {1.f, 0.f, 0.f});
    Frames(1);
    Remember& task = Task(u);
    EXPECT_EQ(task.seenUnit, &u);
    EXPECT_EQ(task.seenModel, units);
    EXPECT_TRUE(task.sawControllers);
    ASSERT_TRUE(u.AiVariables());
    EXPECT_EQ(u.AiVariables()->TargetPosition, glm::vec3(5.f, 0.f, 0.f));
    EXPECT_EQ(u.AiVariables()->SpawnPosition, glm::vec3(1.f, 0.f, 0.f));

    // Back to the pool: a full stop that the running task hears.
    u.Object().SetActive(false);
    EXPECT_EQ(task.ends, 1);
    EXPECT_EQ(Brain(u).GetUnit(), nullptr);

    u.Object().GetTransform().SetPosition({2.f, 0.f, 0.f});
    u.Object().SetActive(true);
    u.InitUnit();
    // Read before the next frame, because the restarted task would write (5, 0, 0) here again.
    EXPECT_EQ(u.AiVariables()->TargetPosition, glm::vec3(0.f));  // nothing of the last run is left
    EXPECT_EQ(u.AiVariables()->SpawnPosition, glm::vec3(2.f, 0.f, 0.f));
    Frames(1);
    EXPECT_EQ(&Task(u), &task);  // the same task object for the unit's life
    EXPECT_EQ(task.starts, 2);
}

TEST_F(BrainRig, APauseKeepsTheRunningTaskAndAStopAfterItIsStillFull) {
    Unit& u = Spawn("Guard", {0.f, 0.f, 0.f});
    Frames(2);
    UnitBehaviorTree& brain = Brain(u);
    UnitAiVariables* vars = u.AiVariables();
    brain.pauseWhenDisabled = true;
    brain.DisableBehaviour();
    brain.DisableBehaviour();  // the same news twice changes nothing
    Frames(3);
    brain.EnableBehaviour();
    Frames(1);
    // One start and no end across the pause mean the task was resumed, not restarted; the pointer
    // check below shows the blackboard was kept too.
    EXPECT_EQ(Task(u).starts, 1);
    EXPECT_EQ(Task(u).ends, 0);
    EXPECT_EQ(u.AiVariables(), vars);

    brain.pauseWhenDisabled = true;
    brain.DisableBehaviour();
    // The tree is already paused here, and the stop must still reach the task: its end count goes
    // from 0 to 1.
    brain.StopController();
    EXPECT_EQ(Task(u).ends, 1);
    EXPECT_EQ(brain.State(), engine::bt::BehaviourTree::RunState::Stopped);
}

TEST_F(BrainRig, AUnitWithoutItsTreeIdlesWithALogLine) {
    testsupport::ExpectLog(R"(BT :: Tree 'Nowhere' refused: no document BehaviourTrees/Nowhere\.json)");
    // Capturing starts before Spawn so that a warning raised while spawning is counted. Two frames
    // follow, and the expected count of 1 shows the warning is not repeated per tick.
    testsupport::LogCapture logs;
    Unit& u = Spawn("Nowhere", {0.f, 0.f, 0.f});
    Frames(2);
    EXPECT_EQ(logs.Count(engine::log::Level::Warning, "'Walker' has no tree 'Nowhere'; it idles"), 1);
    EXPECT_FALSE(Brain(u).IsRunning());
    ASSERT_TRUE(u.AiVariables());  // the blackboard is there for battles and spawners
}

TEST_F(BrainRig, ATaskOnATreeThatIsNoUnitsSeesNothing) {
    auto& o = rt->Scenes().CreateObject("plain");
    auto& tree = o.AddComponent<engine::bt::BehaviourTree>();
    tree.SetTree(trees->Load("Guard"));
    Frames(1);
    auto& task = *static_cast<Remember*>(tree.TaskAt(0));
    EXPECT_EQ(task.starts, 1);
    EXPECT_EQ(task.seenUnit, nullptr);
    EXPECT_EQ(task.seenModel, nullptr);
    EXPECT_FALSE(task.sawControllers);
}

}  // namespace
}  // namespace campfire::unit_testing

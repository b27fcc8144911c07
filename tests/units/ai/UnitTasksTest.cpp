/*
 * Runs the unit tasks on a real navigation mesh and checks tree status, movement, animation and
 * log lines frame by frame. A test writes a JSON tree with Tree, spawns a unit that names it, and
 * ticks with Frames; tasks pass positions and targets through the unit's blackboard, which the
 * tests also fill or read directly. The document must be written before the unit that uses it is
 * spawned, and the blackboard filled before the first tick that needs it. Frames last a sixtieth
 * of a second, so at speed 2 a unit covers about 3.3 cm in one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/bt/BehaviourTree.h"
#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "world/interactions/IInteractionsHandler.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

// Along the ground: the mesh lies a little above the field.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// A 20 x 20 field of the test mesh; units run trees written into the scratch content.
struct TaskRig : UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;

    TaskRig() {
        auto& ground = rt->Scenes().CreateObject("Ground");
        // Kept inactive while its components are added, so the surface comes up with the mesh
        // shape already set; the navigation build follows once the object is active.
        ground.SetActive(false);
        ground.AddComponent<engine::render::MeshRenderer>().SetShape(
            "quad", engine::render::MeshParams{.numbers = {{"width", 20.f}, {"depth", 20.f}}});
        ground.AddComponent<engine::nav::NavSurface>();
        ground.SetActive(true);
        // gtest's fatal assertions cannot be used in a constructor, so a failed build is reported
        // here and the test still runs on.
        EXPECT_TRUE(engine::nav::NavWorld::Of(*rt).BuildFromScenes(rt->Scenes()));
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
    }
    void Tree(const std::string& name, const std::string& root) {
        // The stream is a temporary that closes at the end of this statement, so the whole
        // document is on disk before a Spawn loads it. Root must be a complete JSON node, since it
        // is pasted in unescaped.
        std::ofstream(scratch.Path() / "BehaviourTrees" / (name + ".json")) << R"({"root": )" << root << "}";
    }
    // Placed, enabled and initialised as a spawner does, with speed 2 and the given range.
    Unit& Spawn(const std::string& tree, glm::vec3 at, float range = 3.f) {
        Unit& u = Make(eUnitType::Enemy, 1, at, false);
        u.Object().AddComponent<UnitBehaviorTree>().tree = tree;
        u.Object().SetActive(true);
        u.InitUnit();
        // Stats are set after InitUnit and before the first tick, so tasks see speed 2 and the
        // given range from their first update.
        u.Controllers().Stats->SetStat(eUnitStats::Speed, UnitStat(2.f));
        u.Controllers().Stats->SetStat(eUnitStats::Range, UnitStat(range));
        return u;
    }
    static UnitBehaviorTree& Brain(Unit& u) { return *u.Object().GetComponent<UnitBehaviorTree>(); }
    static TaskStatus Root(Unit& u) { return Brain(u).RootStatus(); }
    static eAnimState Anim(Unit& u) { return u.Controllers().Animate->State(); }
};

TEST_F(TaskRig, WaitFrameAnswersRunningForItsCountOfTicks) {
    struct Case {
        int count;
        int runningTicks;
    };
    // With count 4, ticks 1 to 4 answer Running and tick 5 Success; with count 0 the first tick
    // already succeeds. Each case has its own tree name because documents are looked up by name.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.count);
        const std::string name = "Wait" + std::to_string(c.count);
        Tree(name, R"({"type": "WaitFrame", "_count": )" + std::to_string(c.count) + "}");
        Unit& u = Spawn(name, {0.f, 0.f, 0.f});
        for (int i = 0; i < c.runningTicks; ++i) {
            Frames();
            EXPECT_EQ(Root(u), TaskStatus::Running) << "tick " << i + 1;
        }
        Frames();
        EXPECT_EQ(Root(u), TaskStatus::Success);
    }
}

TEST_F(TaskRig, WanderSpotsWithRangeHalfAMetreLieHalfAMetreFromTheSpawn) {
    // Repeat restarts its child after it finishes, so one frame gives one new spot.
    Tree("Spots", R"({"type": "Repeat", "children": [{"type": "GetRandomPositionInRange"}]})");
    const glm::vec3 spawn{-3.f, 0.f, 2.f};
    Unit& u = Spawn("Spots", spawn, 0.5f);
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 40; ++i) {
        Frames();
        spots.push_back(u.AiVariables()->TargetPosition);
    }
    int distinct = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The range is the exact distance from the spawn and not an upper limit: spots lie on the
        // circle, at the spawn's height.
        EXPECT_NEAR(glm::distance(spots[i], spawn), 0.5f, 1e-4f) << i;
        EXPECT_EQ(spots[i].y, spawn.y);
        // Counts changes between neighbours, at most 39 for 40 spots, so a spot that returns later
        // still counts.
        if (i > 0 && spots[i] != spots[i - 1]) ++distinct;
    }
    EXPECT_GT(distinct, 30);  // a new spot at each run, not one kept
}

TEST_F(TaskRig, AWanderSpotNeverLiesOnTheUnitsOwnSideOfTheSpawn) {
    Tree("Side", R"({"type": "Repeat", "children": [{"type": "GetRandomPositionInRange"}]})");
    const glm::vec3 spawn{0.f, 0.f, 0.f};
    Unit& u = Spawn("Side", spawn, 3.f);
    u.Controllers().Move->TeleportTo({2.f, 0.f, 0.f});  // east of its spawn
    // Direction from the unit at x = 2 to its spawn at x = 0. The tree never moves the unit, so it
    // holds for the whole loop.
    const glm::vec3 toSpawn{-1.f, 0.f, 0.f};
    for (int i = 0; i < 60; ++i) {
        Frames();
        const glm::vec3 offset = u.AiVariables()->TargetPosition - spawn;
        // The cosine of 120 degrees is -0.5, so spots must lie within 120 degrees of the direction
        // to the spawn. An offset of (0, 0, 3) gives 0 and passes; (3, 0, 0), on the unit's own
        // side, gives -1 and fails.
        EXPECT_GT(glm::dot(glm::normalize(offset), toSpawn), -0.5f) << i;
    }
}

TEST_F(TaskRig, AfterFourSpotsTooFarToWalkTheUnitIsSentToItsSpawn) {
    Tree("Far", R"({"type": "GetRandomPositionInRange"})");
    const glm::vec3 spawn{-6.f, 0.f, -6.f};
    Unit& u = Spawn("Far", spawn, 0.5f);
    // Every spot within half a metre of the spawn is a walk of more than 1 m from here.
    u.Controllers().Move->TeleportTo({6.f, 0.f, 6.f});
    // A marker no wander spot can equal: while it stays, a rejected spot has not leaked into the
    // blackboard.
    u.AiVariables()->TargetPosition = glm::vec3(9.f);
    // One spot is tried per tick. The first three rejections leave the task Running, and the
    // fourth ends it with Success and the spawn itself as target.
    for (int tick = 1; tick <= 3; ++tick) {
        Frames();
        EXPECT_EQ(Root(u), TaskStatus::Running) << tick;
        EXPECT_EQ(u.AiVariables()->TargetPosition, glm::vec3(9.f));
    }
    Frames();
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_EQ(u.AiVariables()->TargetPosition, spawn);
}

TEST_F(TaskRig, MoveToPositionWalksThereThenIdles) {
    Tree("Go", R"({"type": "MoveToPosition"})");
    Unit& u = Spawn("Go", {-5.f, 0.f, -5.f});
    u.Controllers().Move->SetMoveSpeedModifier(0.25f);  // a factor left by an earlier task
    const glm::vec3 target{3.f, 0.f, 4.f};
    u.AiVariables()->TargetPosition = target;
    Frames();
    EXPECT_EQ(Root(u), TaskStatus::Running);
    EXPECT_EQ(Anim(u), eAnimState::Walk);
    // The walk must reset the old factor. At a quarter of the speed, 12 m would take 24 s, or
    // about 1440 frames, and run into the limit of 1000 below.
    EXPECT_EQ(u.Controllers().Move->MoveSpeedMod(), 1.f);
    int frames = 1;
    // The cap ends the loop if the unit never arrives; the Success check after it then reports the
    // failure.
    while (Root(u) == TaskStatus::Running && frames < 1000) {
        Frames();
        ++frames;
    }
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_LT(Flat(u.Position(), target), 0.05f);
    EXPECT_EQ(Anim(u), eAnimState::Idle_0);
    // 12 m at 2 m/s: about six seconds, not one frame.
    EXPECT_GT(frames, 300);
}

// A walk the mesh cannot make is a failure with a line naming the unit, not a success.
TEST_F(TaskRig, AWalkToATargetFarOffTheMeshFailsAndTheUnitStays) {
    testsupport::LogCapture logs;
    Tree("Off", R"({"type": "MoveToPosition"})");
    Unit& u = Spawn("Off", {-5.f, 0.f, -5.f});
    u.AiVariables()->TargetPosition = {400.f, 0.f, 400.f};
    Frames(3);
    EXPECT_EQ(Root(u), TaskStatus::Failure);
    // Exact equality on purpose: the unit must not set off on a partial path to the edge of the
    // mesh.
    EXPECT_EQ(u.Position(), glm::vec3(-5.f, 0.f, -5.f));
    EXPECT_FALSE(u.Controllers().Move->IsMoving());
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "Invalid path Walker"), 1);
}

TEST_F(TaskRig, PointTasksFailWithoutAClaimedPoint) {
    // The type also serves as the tree's name, so both tasks get their own document. The
    // blackboard is left as spawned, with no interaction point in it.
    for (const char* type : {"MoveToPoint", "LookAtPoint"}) {
        SCOPED_TRACE(type);
        Tree(type, std::string(R"({"type": ")") + type + R"("})");
        Unit& u = Spawn(type, {1.f, 0.f, 1.f});
        Frames(2);
        EXPECT_EQ(Root(u), TaskStatus::Failure);
        EXPECT_EQ(u.Position(), glm::vec3(1.f, 0.f, 1.f));
        EXPECT_FALSE(u.Controllers().Move->IsMoving());
        EXPECT_FALSE(u.Controllers().Move->IsRotating());
    }
}

struct OnePoint : IInteractionsHandler {
    int cleared = 0;
    bool HasFreeInteractionPoint() const override { return true; }
    std::optional<InteractionPointData> RequestInteractionPoint(const glm::vec3&) override { return std::nullopt; }
    void ClearInteractionPoint(const InteractionPointData&) override { ++cleared; }
};

TEST_F(TaskRig, WithAClaimedPointTheUnitWalksToItAndTurnsToItsObject) {
    Tree("Visit", R"({"type": "Sequence", "children": [{"type": "MoveToPoint"}, {"type": "LookAtPoint"}]})");
    Unit& u = Spawn("Visit", {-4.f, 0.f, 0.f});
    OnePoint handler;
    InteractionPointData point(handler);
    point.InteractPoint = {2.f, 0.f, 0.f};
    point.InteractObject = {2.f, 0.f, 5.f};  // north of the point
    u.AiVariables()->TargetInteractionPointData = point;
    int frames = 0;
    // The 6 m walk takes about 180 frames at 2 m/s, which leaves ample room for the turn. A tree
    // that fails also runs to the cap and is caught by the assertion after it.
    while (Root(u) != TaskStatus::Success && frames < 600) {
        Frames();
        ++frames;
    }
    ASSERT_EQ(Root(u), TaskStatus::Success);
    EXPECT_LT(Flat(u.Position(), point.InteractPoint), 0.05f);
    // A unit's forward is local +z. The object lies 5 m along +z from the point, so a finished
    // turn gives z close to 1; 0.99 allows about 8 degrees of error.
    const glm::vec3 facing = u.Object().GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_GT(facing.z, 0.99f);
    EXPECT_EQ(handler.cleared, 0);  // walking there does not give the point back
}

// The chase asks for a new path every half second while the target keeps running.
TEST_F(TaskRig, AChaseRenewsItsPathEveryHalfSecondUntilItIsClose) {
    Tree("Chase", R"({"type": "MoveToTransformRepeat"})");
    auto& hare = rt->Scenes().CreateObject("Hare");
    hare.GetTransform().SetPosition({0.f, 0.f, -8.f});
    Unit& u = Spawn("Chase", {-8.f, 0.f, -8.f});
    // The blackboard holds a pointer to the hare's transform, not a position, so the hare must
    // stay alive during the chase and its moves are seen without another write.
    u.AiVariables()->TargetTransfrom = &hare.GetTransform();
    std::vector<int> renewals;
    glm::vec3 destination{0.f};
    // The unit starts 8 m to the side and walks at most 5 m in these 150 frames, so it cannot
    // catch the hare yet and the status must stay Running.
    for (int frame = 1; frame <= 150; ++frame) {
        // The hare runs north at 1 m/s.
        hare.GetTransform().SetPosition(hare.GetTransform().Position() + glm::vec3(0.f, 0.f, 1.f / 60.f));
        Frames();
        const glm::vec3 now = u.Controllers().Move->TargetPosition();
        // The mover's destination changes when a new path is requested, so a jump marks a renewal.
        // Frame 1 is skipped because there is no earlier destination to compare with.
        if (frame > 1 && glm::distance(now, destination) > 1e-3f) renewals.push_back(frame);
        destination = now;
        ASSERT_EQ(Root(u), TaskStatus::Running) << frame;
    }
    ASSERT_GE(renewals.size(), 4u);
    // Half a second is 30 frames; one frame of slack covers rounding in the summed frame times.
    // The hare runs 0.5 m in that time, far above the 1e-3 threshold.
    for (std::size_t i = 1; i < renewals.size(); ++i) EXPECT_NEAR(renewals[i] - renewals[i - 1], 30, 1) << i;
    // The hare stops; the unit closes in and ends idle.
    int frames = 0;
    while (Root(u) == TaskStatus::Running && frames < 900) {
        Frames();
        ++frames;
    }
    EXPECT_EQ(Root(u), TaskStatus::Success);
    // The chase ends half a metre short of its target; the extra 0.05 is tolerance.
    EXPECT_LE(Flat(u.Position(), hare.GetTransform().Position()), 0.5f + 0.05f);
    EXPECT_FALSE(u.Controllers().Move->IsMoving());
    EXPECT_EQ(Anim(u), eAnimState::Idle_0);
}

TEST_F(TaskRig, AnimationTasksSetTheirStates) {
    Tree("Pose", R"({"type": "SetAnimation", "_animation": "Battle_Idle"})");
    Unit& a = Spawn("Pose", {0.f, 0.f, 0.f});
    Frames();
    EXPECT_EQ(Root(a), TaskStatus::Success);
    EXPECT_EQ(Anim(a), eAnimState::Battle_Idle);

    Tree("Moods", R"({"type": "Repeat", "children": [{"type": "SetRandomAnimation", "_animation": ["Idle_1", "Idle_3"]}]})");
    Unit& b = Spawn("Moods", {1.f, 0.f, 0.f});
    int ones = 0;
    int threes = 0;
    for (int i = 0; i < 200; ++i) {
        Frames();
        if (Anim(b) == eAnimState::Idle_1) ++ones;
        if (Anim(b) == eAnimState::Idle_3) ++threes;
    }
    // The sum shows that no frame left another state in place. With even odds each state comes up
    // about 100 times, so a floor of 60 detects a lopsided pick without failing by chance.
    EXPECT_EQ(ones + threes, 200);
    EXPECT_GT(ones, 60);
    EXPECT_GT(threes, 60);
}

TEST_F(TaskRig, StopMovementEndsAWalkAndIdles) {
    Tree("Halt", R"({"type": "Sequence", "children": [{"type": "WaitFrame", "_count": 10}, {"type": "StopMovement"}]})");
    Unit& u = Spawn("Halt", {-5.f, 0.f, 0.f});
    // The walk is started directly on the mover, outside the tree, so the tree's stop has to end a
    // movement it did not begin.
    u.Controllers().Move->MoveToPositionByNavmesh({5.f, 0.f, 0.f}, true, false, nullptr);
    // Ten ticks of waiting plus two for the stop. The unit has gone at most 0.4 m of its 10 m by
    // then, so standing still cannot mean it has arrived.
    Frames(12);
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_FALSE(u.Controllers().Move->IsMoving());
    EXPECT_EQ(Anim(u), eAnimState::Idle_0);
    const glm::vec3 stopped = u.Position();
    Frames(5);
    EXPECT_EQ(u.Position(), stopped);
}

// A bad tree is refused with one line naming the tree, the node and the fault; its unit idles
// and the frames go on.
TEST_F(TaskRig, ABadTreeIsRefusedWithALineNamingItAndItsUnitIdles) {
    struct Case {
        const char* root;
        const char* fault;
    };
    // Each fault is text the refusal line must contain. Node paths count children from 0, so
    // root/0 is the first child of the root. Some entries give just the field name, leaving the
    // rest of the wording free.
    const Case cases[] = {
        {R"({"type": "Wander"})", "node root: unknown task or composite 'Wander'"},
        {R"({"type": "Sequence", "children": [{"type": "Hover"}]})", "node root/0: unknown task or composite 'Hover'"},
        {R"({"type": "Shuffle", "children": [{"type": "WaitFrame"}]})", "unknown task or composite 'Shuffle'"},
        {R"({"type": "SetAnimation"})", "_animation"},
        {R"({"type": "SetAnimation", "_animation": "Run"})", "no eAnimState 'Run'"},
        {R"({"type": "SetAnimation", "_animation": 300})", "_animation"},
        {R"({"type": "SetRandomAnimation", "_animation": "Idle_0"})", "_animation"},
        {R"({"type": "SetRandomAnimation", "_animation": []})", "'_animation' is empty"},
        {R"({"type": "WaitFrame", "_count": "two"})", "_count"},
        {R"({"type": "WaitFrame", "_count": 1.5})", "_count"},
        {R"({"type": "MoveToTransformRepeat", "_repeatInterval": 0})", "_repeatInterval"},
        {R"({"type": "MoveToPosition", "speed": 3})", "speed"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // A new capture per case, opened before Spawn, keeps the lines of earlier cases out of the
        // counts.
        testsupport::LogCapture logs;
        const std::string name = "Bad" + std::to_string(n++);
        Tree(name, c.root);
        Unit& u = Spawn(name, {0.f, 0.f, 0.f});
        Frames(2);
        int refusals = 0;
        for (const auto& line : logs.Lines())
            if (line.text.find("Tree '" + name + "' refused") != std::string::npos) {
                ++refusals;
                EXPECT_NE(line.text.find(c.fault), std::string::npos) << line.text;
            }
        // The fault text is compared only when a refusal line is found, so this count is what
        // fails the case if no line was logged.
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(logs.Count(engine::log::Level::Warning, "has no tree '" + name + "'; it idles"), 1);
        EXPECT_FALSE(Brain(u).IsRunning());
        EXPECT_EQ(u.Position(), glm::vec3(0.f));
    }
}

}  // namespace
}  // namespace campfire::unit_testing

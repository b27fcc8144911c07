/*
 * Runs the battle tasks of the behaviour trees on units in a small world and checks what they
 * leave behind. A test registers a short JSON tree under a name, spawns units with that name,
 * steps frames or seconds, then reads the root status and the unit's AI variables. Those variables
 * (target, claimed point, battle) are the state the tasks share, so several tests set them by hand
 * in place of the tasks that would come earlier in a full tree. Steps that wait out a fresh unit's
 * healing matter, because a healing survivor is passed over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/units/battles/BattleRig.h"
#include "units/battles/BattleController.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

// Registers the one-step trees by name before a test body runs, so spawns can refer to them. In
// "Walk" the selector tries CheckPosition first and reaches MoveToPoint when that fails, that is
// while the unit is not yet in its place.
struct Tasks : BattleRig {
    Tasks() {
        Tree("Search", R"({"type": "NoSurvivorTarget"})");
        Tree("Position", R"({"type": "Sequence", "children": [{"type": "CheckPosition"}]})");
        Tree("Walk", R"({"type": "Selector", "children": [{"type": "CheckPosition"}, {"type": "MoveToPoint"}]})");
        Tree("CallIn", R"({"type": "CheckForNewSurvivors"})");
    }
    static TaskStatus Root(Unit& u) { return Brain(u).RootStatus(); }
    // A wall across the line from (0, 0, -2) to (0, 0, 2), `half` long each way along x.
    engine::SceneObject& Wall(float half) {
        auto& wall = rt->Scenes().CreateObject("Wall");
        // Kept inactive until its box is filled in, so the obstacle comes alive with its final
        // size. The size is a full extent: a `half` of 2.9 gives a wall 5.8 long.
        wall.SetActive(false);
        auto& block = wall.AddComponent<engine::nav::NavObstacle>();
        block.center = {0.f, 1.f, 0.f};
        block.size = {2.f * half, 2.f, 0.4f};
        wall.SetActive(true);
        // Built after the wall is active, since the build takes its shapes from the scenes. EXPECT
        // and not ASSERT, because gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(engine::nav::NavWorld::Of(*rt).BuildFromScenes(rt->Scenes()));
        return wall;
    }
};

// A game that never bound the battles: opening one fails instead of passing quietly, and the
// missing model is said once however many units try, each start again included.
TEST_F(Tasks, ABattleStartWithoutTheBattlesFailsAndSaysSoOnce) {
    // Unbound before either unit exists, so no start of the task can find the model.
    rt->Injection().UnbindCross(engine::di::KeyOf<MapBattlesModel>());
    Tree("Open", R"({"type": "Repeat", "children": [{"type": "BattleStart"}]})");
    testsupport::LogCapture log;
    Unit& enemy = Enemy({0, 0, 0});
    Unit& a = Survivor({2, 0, 0}, "Open");
    Unit& b = Survivor({-2, 0, 0}, "Open");
    a.AiVariables()->BattleTarget = &enemy;
    b.AiVariables()->BattleTarget = &enemy;
    Frames(5);
    EXPECT_EQ(log.Count(engine::log::Level::Warning,
                        "UNITS :: BattleStart needs MapBattlesModel, which this game does not bind; the task fails"),
              1);
    EXPECT_EQ(a.AiVariables()->BattleController, nullptr);
    EXPECT_EQ(b.AiVariables()->BattleController, nullptr);
}

TEST_F(Tasks, AnEnemyFindsASurvivorInAggroRangeOnlyWhenItIsNearEnoughOnFoot) {
    struct Case {
        float wallHalf;
        float walk;  // about that far on foot
        bool found;
    };
    // The straight distance is 4 in both cases, inside the aggro range of 5, so the walk around
    // the wall decides. About 9 on foot is still accepted and about 12 is not: the limit on foot
    // lies above the aggro range itself.
    for (const Case c : {Case{2.9f, 9.f, true}, Case{4.6f, 12.f, false}}) {
        SCOPED_TRACE(c.walk);
        auto& wall = Wall(c.wallHalf);
        Unit& survivor = Survivor({0, 0, 2});
        Seconds(0.3);  // past its healing
        Unit& enemy = Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {0, 0, -2}, .tree = "Search",
                             .stats = {{eUnitStats::AggroRange, 5.f}}});
        Frames();
        const float walk = enemy.Controllers().Move->GetDistanceOnNavmesh(survivor.Position());
        ASSERT_NEAR(walk, c.walk, 0.8f) << "the wall makes the walk";
        // The task asks whether there is no target, so its status reads backwards: Failure means a
        // survivor was found and stored, Success means nobody was.
        EXPECT_EQ(Root(enemy), c.found ? TaskStatus::Failure : TaskStatus::Success);
        EXPECT_EQ(enemy.AiVariables()->BattleTarget, c.found ? &survivor : nullptr);
        // Clears the world for the next case: a survivor or wall left here would change what the
        // next enemy finds and how far it walks. The frame at the end lets the requested destroy
        // go through.
        survivor.Object().SetActive(false);
        enemy.Object().SetActive(false);
        rt->Scenes().RequestDestroy(wall);
        Frames();
    }
}

TEST_F(Tasks, TheSearchAsksThreePathsATickAndTheLaterOfEqualsWins) {
    Unit& a = Survivor({2, 0, 0});
    Unit& b = Survivor({0, 0, 2});
    Unit& c = Survivor({-2, 0, 0});
    Unit& d = Survivor({0, 0, -2});
    // About 12.7 away, outside the range of 5, so it takes none of the three paths. The four at
    // distance 2 need two ticks: three paths in the first, one in the second.
    Unit& far = Survivor({9, 0, 9});
    Seconds(0.3);
    Unit& enemy = Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {0, 0, 0}, .tree = "Search",
                         .stats = {{eUnitStats::AggroRange, 5.f}}});
    Frames();
    EXPECT_EQ(Root(enemy), TaskStatus::Running) << "three paths asked, one survivor left";
    Frames();
    EXPECT_EQ(Root(enemy), TaskStatus::Failure);
    EXPECT_EQ(enemy.AiVariables()->BattleTarget, &d) << "four at the same walk: the last of them";
    (void)a, (void)b, (void)c, (void)far;
}

// The later one in the survivor list wins a tie wherever it stands (the battle's own target
// rule keeps the earlier one); a nearer one still wins from any place in the list.
TEST_F(Tasks, AtAnEqualWalkTheLaterSurvivorInTheListIsTheOneFound) {
    struct Case {
        std::vector<glm::vec3> at;  // in the order they join the registry
        // Index into `at`, and equally into `survivors`, which is filled in the same order.
        int found;
    };
    const Case cases[] = {
        {{{0, 0, -3}, {3, 0, 0}}, 1},
        {{{3, 0, 0}, {0, 0, -3}}, 1},
        {{{-3, 0, 0}, {0, 0, 3}, {3, 0, 0}}, 2},
        {{{0, 0, 2.5f}, {3, 0, 0}, {-3, 0, 0}}, 0},  // the nearest, first in the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        std::vector<Unit*> survivors;
        for (const glm::vec3& at : c.at) survivors.push_back(&Survivor(at));
        Seconds(0.3);
        Unit& enemy = Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {0, 0, 0}, .tree = "Search",
                             .stats = {{eUnitStats::AggroRange, 5.f}}});
        // With at most three survivors in a case, the limit of three paths a tick does not split
        // the search.
        Frames(2);
        EXPECT_EQ(Root(enemy), TaskStatus::Failure);
        EXPECT_EQ(enemy.AiVariables()->BattleTarget, survivors[static_cast<std::size_t>(c.found)]);
        for (Unit* u : survivors) u->Object().SetActive(false);
        enemy.Object().SetActive(false);
        Frames();
    }
}

TEST_F(Tasks, TheFirstSurvivorHoldsItsGroundOnTurnZeroAndTheEnemyClaimsASpotBesideIt) {
    Unit& survivor = Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = {0, 0, 0}, .tree = "Position",
                            .spots = {{1, 0, 0}, {-1, 0, 0}}});
    Unit& enemy = Enemy({5, 0, 0}, "Walk");
    // The battle is opened by hand and the targets set after it, because these trees hold the
    // position step and nothing that would do either.
    battles->GetBattleController(&enemy, &survivor);
    survivor.AiVariables()->BattleTarget = &enemy;
    enemy.AiVariables()->BattleTarget = &survivor;
    Frames();
    EXPECT_EQ(Root(survivor), TaskStatus::Success);
    // The survivor succeeds without claiming a point: holding its ground is not the same as taking
    // a spot.
    EXPECT_FALSE(survivor.AiVariables()->TargetInteractionPointData);
    // The spots are 4 and 6 away from the enemy at x = 5, so the one at x = 1 is claimed. An
    // assertion, because the next line reads through the value.
    ASSERT_TRUE(enemy.AiVariables()->TargetInteractionPointData);
    EXPECT_NEAR(glm::distance(enemy.AiVariables()->TargetInteractionPointData->InteractPoint, glm::vec3(1, 0, 0)), 0.f, 1e-3f);
    Seconds(3.0);
    EXPECT_EQ(Root(enemy), TaskStatus::Success);
    EXPECT_LT(glm::distance(enemy.Position(), glm::vec3(1, 0, 0)), 0.2f) << "walked to the nearer spot";
}

TEST_F(Tasks, WithEverySpotTakenAUnitWaitsWhereItStandsAndClaimsTheFirstOneFreed) {
    Unit& survivor = Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = {0, 0, 0}, .spots = {{1, 0, 0}}});
    Unit& taker = Enemy({3, 0, 0});
    Unit& enemy = Enemy({-4, 0, 4}, "Walk");
    BattleController* battle = battles->GetBattleController(&taker, &survivor);
    battle->AddUnit(&enemy);
    // On turn zero the first survivor holds its ground; the queue is moved so that this rule plays
    // no part here.
    battle->MoveQueueForward();  // past the first turn
    // Takes the survivor's single spot and keeps it until Release below, so the enemy's request
    // finds nothing free.
    auto held = survivor.Controllers().Interactions->RequestInteractionPoint(taker.Position());
    ASSERT_TRUE(held);
    enemy.AiVariables()->BattleTarget = &survivor;
    Seconds(1.0);
    // Both children of the selector failed: the unit is not in position, and without a claimed
    // point there is nowhere to move to.
    EXPECT_EQ(Root(enemy), TaskStatus::Failure);
    EXPECT_FALSE(enemy.AiVariables()->TargetInteractionPointData);
    EXPECT_NEAR(glm::distance(enemy.Position(), glm::vec3(-4, 0, 4)), 0.f, 0.05f) << "not off to the world's origin";
    held->Release();
    // The tree has ended in Failure and has no Repeat above it, so it must be switched off and on
    // to ask for a spot again.
    Brain(enemy).DisableBehaviour();
    Brain(enemy).EnableBehaviour();
    Seconds(3.0);
    EXPECT_LT(glm::distance(enemy.Position(), glm::vec3(1, 0, 0)), 0.3f);
}

// Passing the turn belongs to a battle member that has a target; one without keeps the queue.
TEST_F(Tasks, TheQueueMovesOnOnlyForAMemberWithATarget) {
    Tree("Pass", R"({"type": "Sequence", "children": [{"type": "WaitFrame", "_count": 2}, {"type": "BattleMoveQueue"}]})");
    Unit& survivor = Survivor({0, 0, 0}, "Pass");
    Unit& enemy = Enemy({3, 0, 0});
    BattleController* battle = battles->GetBattleController(&enemy, &survivor);
    ASSERT_TRUE(battle);
    const int first = battle->CurrentQueueIndex();
    // Five frames outlast the two-frame wait, so the queue step has had its chance by the time the
    // index is compared.
    Frames(5);
    EXPECT_EQ(battle->CurrentQueueIndex(), first) << "no target: the turn stays";
    survivor.AiVariables()->BattleTarget = &enemy;
    // The sequence ran to its end without a target; setting one changes nothing until the tree
    // starts again.
    Brain(survivor).DisableBehaviour();
    Brain(survivor).EnableBehaviour();
    Frames(5);
    EXPECT_NE(battle->CurrentQueueIndex(), first) << "its target set, the member passes the turn";
}

TEST_F(Tasks, CallingInTakesFreeSurvivorsNearbyAfterItsDelay) {
    Unit& first = Survivor({0, 0, 0});
    Unit& near = Survivor({3, 0, 0});
    Unit& far = Survivor({9, 0, 0});
    Unit& enemy = Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {1, 0, 0}, .tree = "Hold",
                         .stats = {{eUnitStats::AggroRange, 5.f}}});
    BattleController* battle = battles->GetBattleController(&enemy, &first);  // all still healing: nobody called
    ASSERT_FALSE(battle->HasUnit(&near));
    // From here the near survivor is about 2.2 away and the far one about 8.1, on either side of
    // the range of 5.
    Unit& caller = Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = {1, 0, 1}, .tree = "CallIn",
                          .stats = {{eUnitStats::AggroRange, 5.f}}});
    battle->AddUnit(&caller);
    // The two waits put the checks at 0.45 s and 0.65 s, either side of the half-second delay. By
    // then the near survivor's own healing is over too, so the delay alone holds it back.
    Seconds(0.45);
    EXPECT_EQ(Brain(caller).RootStatus(), TaskStatus::Running) << "still waiting its half second";
    EXPECT_FALSE(battle->HasUnit(&near));
    Seconds(0.2);
    EXPECT_EQ(Brain(caller).RootStatus(), TaskStatus::Success);
    EXPECT_TRUE(battle->HasUnit(&near));
    EXPECT_FALSE(battle->HasUnit(&far));
}

}  // namespace
}  // namespace campfire::unit_testing

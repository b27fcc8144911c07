/*
 * Plays whole fights between the shipped enemy tree and survivors driven by a tree written here,
 * with nobody steering either side after the spawn. The enemy finds a survivor, opens the battle
 * and calls others in, then both sides take turns until one has no health left. One test lets the
 * survivors win and the other the enemy; both end by checking that no battle stays open and no
 * fighter still points to one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/units/battles/BattleRig.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"

namespace campfire::unit_testing {
namespace {

// The survivors' side of a fight, as their battle branch runs it: the turn while they live and
// an enemy does, out of the fight otherwise.
constexpr const char* kSurvivorSide = R"({"type": "Repeat", "children": [{"type": "Selector", "children": [
  {"type": "Sequence", "abort": "Self", "children": [
    {"type": "EngagedInBattle"}, {"type": "CanFight"}, {"type": "AnyEnemyAlive"},
    {"type": "Parallel", "children": [
      {"type": "CheckForNewSurvivors"},
      {"type": "Sequence", "children": [
        {"type": "CheckTargetUnit"},
        {"type": "ForceSuccess", "children": [{"type": "Selector", "children": [{"type": "CheckPosition"}, {"type": "MoveToPoint"}]}]},
        {"type": "WaitForTargetToStop"}, {"type": "BattleLookAtTarget"}, {"type": "WaitForStabQueue"},
        {"type": "ForceSuccess", "children": [{"type": "Sequence", "children": [
          {"type": "EffectsAttackStart"}, {"type": "BattleAttack"}, {"type": "ForceSuccess", "children": [{"type": "EffectsAttackEnd"}]},
          {"type": "BattleMoveQueue"}]}]}]}]}]},
  {"type": "Sequence", "children": [{"type": "EngagedInBattle"}, {"type": "ExitBattle"}]},
  {"type": "WaitFrame", "_count": 1}]}]})";

// The shipped enemy tree against survivors that fight back.
struct MapFight : BattleRig {
    // The enemy tree is copied next to the trees the tests write. copy_file throws if the source
    // is missing or the target already exists, so a moved content folder stops the test at once.
    MapFight() {
        std::filesystem::copy_file(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "BehaviourTrees" / "Enemy.json",
                                   scratch.Path() / "BehaviourTrees" / "Enemy.json");
        Tree("SurvivorSide", kSurvivorSide);
    }
    // Hides the rig's own Survivor inside this fixture, so survivors here are given health and
    // damage and run the fighting tree.
    Unit& Survivor(glm::vec3 at, float health, float damage) {
        return Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = at, .tree = "SurvivorSide", .health = health, .damage = damage});
    }
    // An enemy with the shipped tree; the numbers passed in make it weak or strong. It notices
    // survivors within 5.
    Unit& Wolf(glm::vec3 at, float health, float damage) {
        return Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = at, .tree = "Enemy", .health = health, .damage = damage,
                      .stats = {{eUnitStats::AggroRange, 5.f}, {eUnitStats::Range, 2.f}}});
    }
};

TEST_F(MapFight, AnEnemyComesForTheNearestSurvivorTheOthersAreCalledInAndTheyBeatIt) {
    Seconds(0.3);
    // Without an animation the blow lands at the attack's 2 s limit: stronger survivors keep the
    // fight as long as the game's.
    Unit& worker = Survivor({0, 0, 0}, 150.f, 20.f);
    Unit& helper = Survivor({3, 0, -2}, 150.f, 20.f);
    Unit& idle = Survivor({-3, 0, -2}, 150.f, 20.f);
    Unit& faraway = Survivor({-12, 0, -12}, 150.f, 20.f);
    // Lets the survivors' fresh healing run out: one that still counts as healing is not called
    // into a new battle.
    Seconds(0.3);
    // 4.5 from the worker, inside the range of 5, but about 7.2 from the helper and the idle one.
    // Those two can therefore enter only by being called in; they stand about 3.6 from the worker.
    Unit& wolf = Wolf({0, 0, 4.5f}, 250.f, 25.f);
    int opened = 0;
    auto heard = battles->OnStartBattle.Subscribe([&] { ++opened; });
    BattleController* battle = nullptr;
    // Steps single frames and stops as soon as the battle exists, because the next checks are
    // about its opening line-up and the worker's place at that moment.
    for (int i = 0; i < 120 && !battle; ++i) {
        Frames();
        battle = wolf.AiVariables()->BattleController;
    }
    ASSERT_NE(battle, nullptr) << "the wolf found the worker";
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(battle->Survivors().size(), 3u);
    EXPECT_EQ(battle->Survivors().front(), &worker) << "the nearest is the first survivor";
    EXPECT_FALSE(battle->HasUnit(&faraway));
    const glm::vec3 held = worker.Position();
    Seconds(2.0);
    EXPECT_LT(glm::distance(worker.Position(), held), 0.05f) << "the first survivor waits for the wolf on the first turn";
    EXPECT_LT(glm::distance(wolf.Position(), worker.Position()), 2.5f) << "the wolf walked up";

    // Counts from two seconds into the battle. At 20 a blow the wolf's 250 health needs 13 hits,
    // shared by three survivors. The loop's cap of 90 lies above the accepted 60, so a slow fight
    // fails on its length.
    float seconds = 0.f;
    while (seconds < 90.f && Health(wolf) > 0.f) {
        Seconds(0.5);
        seconds += 0.5f;
    }
    EXPECT_EQ(Health(wolf), 0.f);
    EXPECT_GT(seconds, 10.f) << "a fight of tens of seconds";
    EXPECT_LT(seconds, 60.f);
    // Time for the trees to notice that no enemy is alive and to leave the battle.
    Seconds(1.0);
    EXPECT_EQ(battles->BattlesCount(), 0u) << "no battle left open";
    for (Unit* s : {&worker, &helper, &idle}) {
        EXPECT_EQ(s->AiVariables()->BattleController, nullptr);
        EXPECT_GT(Health(*s), 0.f);
    }
    EXPECT_LT(Health(worker) + Health(helper) + Health(idle), 3 * 150.f) << "with wounds";
    int killed = 0;
    // Subscribed a second after the health ran out, so the kill is counted here only if it comes
    // with the end of the death and not with the last blow.
    auto heardKill = wolf.OnUnitKilled.Subscribe([&](Unit*) { ++killed; });
    Seconds(2.5);
    EXPECT_EQ(killed, 1) << "its death played, then the kill, once";
}

TEST_F(MapFight, AgainstAnEnemyTooStrongEverySurvivorFallsAndLeavesAndTheEnemyLeavesToo) {
    Seconds(0.3);
    // One blow of 50 fells a survivor with 40 health, while hits of 1 hardly touch the bear's
    // 5000, so the outcome is not in doubt.
    Unit& a = Survivor({0, 0, 0}, 40.f, 1.f);
    Unit& b = Survivor({2, 0, 0}, 40.f, 1.f);
    Seconds(0.3);
    Unit& bear = Wolf({0, 0, 4.f}, 5000.f, 50.f);
    for (int i = 0; i < 120 && !bear.AiVariables()->BattleController; ++i) Frames();
    ASSERT_NE(bear.AiVariables()->BattleController, nullptr);
    // Up to 60 s of game time, ending early once both are down.
    for (int i = 0; i < 120 && (Health(a) > 0.f || Health(b) > 0.f); ++i) Seconds(0.5);
    EXPECT_EQ(Health(a), 0.f);
    EXPECT_EQ(Health(b), 0.f);
    Seconds(1.0);
    EXPECT_EQ(battles->BattlesCount(), 0u);
    EXPECT_EQ(a.AiVariables()->BattleController, nullptr);
    EXPECT_EQ(bear.AiVariables()->BattleController, nullptr);
    EXPECT_GT(Health(bear), 0.f);
}

}  // namespace
}  // namespace campfire::unit_testing

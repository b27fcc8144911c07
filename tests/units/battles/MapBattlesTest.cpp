/*
 * Checks the turn queue and membership of a single battle, and the model that opens, shares and
 * closes battles. Tests of queue rules build a BattleController directly on the stack, while those
 * about opening and calling in go through the rig's `battles`. The queue keeps the order of
 * joining, starting with the two units that opened the battle, and its index names whose turn it
 * is. Fighters point back to their battle through their AI variables, so leaving and releasing are
 * checked from both ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/units/battles/BattleRig.h"
#include "units/battles/BattleController.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/UnitAiVariables.h"
#include "tests/units/battles/BattleTurn.h"

namespace campfire::unit_testing {
namespace {

// The queue in order of joining, as a vector that can be compared with an expected list.
std::vector<Unit*> QueueOf(const BattleController& b) { return {b.Queue().begin(), b.Queue().end()}; }

TEST_F(BattleRig, LeavingClosesTheQueueWithoutTakingTheTurnFromItsHolder) {
    struct Case {
        int leaver;  // index into [A, B, C]
        std::vector<int> queue;
        // Index into the shortened queue after the exit, whereas `holder` below counts in the
        // original [A, B, C].
        int index;
        int holder;
    };
    // The turn is C's, index 2, when somebody leaves. If A or B goes, the queue closes up and the
    // index drops to 1, which is still C. If C goes, index 2 is past the end of [A, B] and the
    // turn comes round to A at 0.
    for (const Case& c : {Case{0, {1, 2}, 1, 2}, Case{2, {0, 1}, 0, 0}, Case{1, {0, 2}, 1, 2}}) {
        SCOPED_TRACE(c.leaver);
        Unit* u[] = {&Enemy({0, 0, 0}), &Survivor({1, 0, 0}), &Survivor({2, 0, 0})};
        BattleController battle(u[0], u[1]);
        battle.AddUnit(u[2]);
        testing::TurnTo(battle, 2);  // C's turn
        battle.ExitBattle(u[c.leaver]);
        std::vector<Unit*> expected;
        for (int i : c.queue) expected.push_back(u[i]);
        EXPECT_EQ(QueueOf(battle), expected);
        EXPECT_EQ(battle.CurrentQueueIndex(), c.index);
        EXPECT_EQ(battle.CurrentActiveUnitID(), u[c.holder]->UniqID);
        EXPECT_EQ(u[c.leaver]->AiVariables()->BattleController, nullptr);
        // The battle lives in this scope while its fighters hold pointers to it, so it lets them
        // go before the next case begins.
        battle.ReleaseBattle();
    }
}

TEST_F(BattleRig, ASkipIsUsedUpBeforeTheQueueMovesAndAStrayIndexIsClampedIntoIt) {
    Unit& a = Enemy({0, 0, 0});
    Unit& b = Survivor({1, 0, 0});
    Unit& c = Survivor({2, 0, 0});
    BattleController battle(&a, &b);
    battle.AddUnit(&c);
    battle.AddUnit(&c);  // once only
    EXPECT_EQ(QueueOf(battle), (std::vector<Unit*>{&a, &b, &c}));
    battle.MoveQueueBackward();  // from the first to the last: C's turn, no turn counted
    // Holds back exactly one step: the forward move after it leaves index 2 and the count of 0 as
    // they were, and the one after that wraps to 0 and counts a turn.
    battle.SkipNextQueueUpdate();
    battle.MoveQueueForward();
    EXPECT_EQ(battle.CurrentQueueIndex(), 2);
    EXPECT_EQ(battle.TotalTurns(), 0);
    battle.MoveQueueForward();
    EXPECT_EQ(battle.CurrentQueueIndex(), 0);
    EXPECT_EQ(battle.TotalTurns(), 1);
    // Stepping back takes the counted turn away again, from 1 to 0. The earlier step back, made at
    // 0, left the count at 0 and not below it.
    battle.MoveQueueBackward();
    EXPECT_EQ(battle.CurrentQueueIndex(), 2);
    EXPECT_EQ(battle.TotalTurns(), 0);

    // Steps taken while nobody is in the queue leave the turn beyond it once fighters come back.
    for (Unit* u : {&a, &b, &c}) battle.ExitBattle(u);
    // An empty queue has no end to wrap at, so five steps simply carry the index from 0 to 5.
    for (int i = 0; i < 5; ++i) battle.MoveQueueForward();
    for (Unit* u : {&a, &b, &c}) battle.AddUnit(u);
    // The order of these three checks matters. Reading the index does not correct it, but asking
    // for the active unit does: 5 is cut to 2, the last of three, and stored, which the next read
    // shows.
    EXPECT_EQ(battle.CurrentQueueIndex(), 5);
    EXPECT_EQ(battle.CurrentActiveUnitID(), c.UniqID);
    EXPECT_EQ(battle.CurrentQueueIndex(), 2) << "the clamped index is kept";
    battle.ReleaseBattle();
    EXPECT_EQ(battle.CurrentActiveUnitID(), 0) << "an empty queue names nobody";
}

TEST_F(BattleRig, OnlySurvivorsAndEnemiesJoinAndTheNearestOfTheOtherSideIsTheTarget) {
    Unit& survivor = Survivor({0, 0, 0});
    Unit& first = Enemy({3, 0, 0});
    Unit& second = Enemy({-3, 0, 0});
    Unit& far = Enemy({0, 0, 8});
    // The slime and the soul stand nearer to the survivor than any enemy, so if either were let in
    // it would also upset the target check below.
    Unit& slime = Spawn({.type = eUnitType::Slime, .config = 0, .at = {1, 0, 0}});
    Unit& soul = Spawn({.type = eUnitType::SurvivorSoul, .config = 0, .at = {1, 0, 0}});
    BattleController battle(&first, &survivor);
    battle.AddUnit(&second);
    battle.AddUnit(&far);
    battle.AddUnit(&slime);
    battle.AddUnit(&soul);
    EXPECT_EQ(QueueOf(battle), (std::vector<Unit*>{&first, &survivor, &second, &far}));
    EXPECT_FALSE(battle.HasUnit(&slime));
    EXPECT_TRUE(Bar(far).shown) << "joining shows the bar";
    EXPECT_EQ(battle.GetNextTarget(&survivor), &first) << "equal distances: the one that joined first";
    EXPECT_EQ(battle.GetNextTarget(&first), &survivor);
    // Three enemies remain in the queue, yet without an opponent the battle is no longer active
    // and there is no target to give. They stay members until the release.
    battle.ExitBattle(&survivor);
    EXPECT_FALSE(battle.IsBattleActive());
    EXPECT_EQ(battle.GetNextTarget(&first), nullptr);
    battle.ReleaseBattle();
    for (Unit* u : {&first, &second, &far}) EXPECT_EQ(u->AiVariables()->BattleController, nullptr);
}

// In a battle the earlier member wins a tie, whichever side of the unit it stands on; the aggro
// search's rule (the later survivor) is a different one.
TEST_F(BattleRig, AtEqualDistanceTheTargetIsTheOpponentThatJoinedFirst) {
    struct Case {
        eUnitType seeker;
        glm::vec3 first, second;
    };
    for (const Case& c : {Case{eUnitType::Survivor, {3, 0, 0}, {-3, 0, 0}}, Case{eUnitType::Survivor, {-3, 0, 0}, {3, 0, 0}},
                          Case{eUnitType::Survivor, {0, 0, 3}, {3, 0, 0}}, Case{eUnitType::Enemy, {0, 0, -3}, {3, 0, 0}},
                          Case{eUnitType::Enemy, {3, 0, 0}, {0, 0, 3}}}) {
        SCOPED_TRACE(::testing::Message() << (c.seeker == eUnitType::Enemy ? "enemy" : "survivor") << " first at " << c.first.x << "," << c.first.z);
        const eUnitType other = c.seeker == eUnitType::Enemy ? eUnitType::Survivor : eUnitType::Enemy;
        Unit& seeker = Spawn({.type = c.seeker, .config = NextConfig(), .at = {0, 0, 0}});
        Unit& first = Spawn({.type = other, .config = NextConfig(), .at = c.first});
        Unit& second = Spawn({.type = other, .config = NextConfig(), .at = c.second});
        // Which side is named first makes no difference to the constructor: with an enemy as
        // seeker, `first` is a survivor.
        BattleController battle(&first, &seeker);
        battle.AddUnit(&second);
        EXPECT_EQ(battle.GetNextTarget(&seeker), &first);
        // Moves the later opponent from 3 to 2.7 away, so distance decides before the order of
        // joining does.
        second.Object().GetTransform().SetPosition(c.second * 0.9f);
        EXPECT_EQ(battle.GetNextTarget(&seeker), &second) << "a nearer later one still wins";
        battle.ReleaseBattle();
        // Takes the fighters out of the world, so they do not stand among those of the next case.
        for (Unit* u : {&seeker, &first, &second}) u->Object().SetActive(false);
    }
}

TEST_F(BattleRig, AnEnemyJoinsTheBattleItsTargetFightsInAndNothingNewOpens) {
    Seconds(0.3);  // past the healing of a fresh start
    Unit& survivor = Survivor({0, 0, 0});
    Unit& wolf = Enemy({2, 0, 0});
    Unit& boar = Enemy({-2, 0, 0});
    Seconds(0.3);
    int opened = 0;
    auto heard = battles->OnStartBattle.Subscribe([&] { ++opened; });
    BattleController* one = battles->GetBattleController(&wolf, &survivor);
    // The survivor already has a battle, so the call adds the boar to it and returns the same
    // controller. It joins at the end of the queue, and the start event is not raised again.
    BattleController* two = battles->GetBattleController(&boar, &survivor);
    EXPECT_EQ(one, two);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(battles->BattlesCount(), 1u);
    EXPECT_EQ(QueueOf(*one), (std::vector<Unit*>{&wolf, &survivor, &boar}));
    EXPECT_TRUE(battles->HasAnyActiveBattle());
    EXPECT_EQ(battles->GetAnyBattleSurvivorUnit(), &survivor);
}

TEST_F(BattleRig, ANewBattleCallsInOnlyFreeUnhurtSurvivorsInsideTheRadius) {
    Unit& busy = Survivor({3, 0, 3});
    Unit& otherEnemy = Enemy({4, 0, 3});
    Seconds(0.3);
    // Apart from `near`, each of these is there for a reason of its own not to be called: just
    // healed, too far, or without health. `near` at 4 from the first survivor is taken and
    // `outside` at 7 is not.
    Unit& first = Survivor({0, 0, 0});
    Unit& near = Survivor({4, 0, 0});
    Unit& healed = Survivor({0, 0, 4});
    Unit& outside = Survivor({0, 0, -7});
    Unit& fallen = Survivor({-3, 0, 0});
    Unit& enemy = Enemy({1, 0, 0});
    // Must come right after the spawns: a moment later the free survivors would no longer be
    // healing and could be drawn into this other battle.
    battles->GetBattleController(&otherEnemy, &busy);  // the others, just initialised, count as healing
    ASSERT_EQ(QueueOf(*busy.AiVariables()->BattleController), (std::vector<Unit*>{&otherEnemy, &busy}));
    // Outlasts the healing of a fresh start, so that only the heal given below counts when the
    // second battle opens.
    Seconds(0.5);
    Stats(fallen).HitUnit(1000.f);
    Stats(healed).HealUnit(1.f);
    // Short enough that the healed one still counts as healing, while `near` has by now gone 0.7 s
    // without any.
    Seconds(0.2);
    BattleController* battle = battles->GetBattleController(&enemy, &first);
    EXPECT_EQ(QueueOf(*battle), (std::vector<Unit*>{&enemy, &first, &near}));
    EXPECT_EQ(near.AiVariables()->BattleController, battle);
    EXPECT_EQ(healed.AiVariables()->BattleController, nullptr) << "healed 0.2 s ago";
    EXPECT_EQ(outside.AiVariables()->BattleController, nullptr) << "beyond the radius";
    EXPECT_EQ(fallen.AiVariables()->BattleController, nullptr) << "no health";
}

TEST_F(BattleRig, AParticipantThatGoesMidTurnLeavesAndTheEmptiedBattleStops) {
    Unit& survivor = Survivor({0, 0, 0});
    Unit& enemy = Enemy({1, 0, 0});
    Seconds(0.3);
    BattleController* battle = battles->GetBattleController(&enemy, &survivor);
    ASSERT_EQ(battles->BattlesCount(), 1u);
    battle->MoveQueueForward();
    // No frame is stepped between this and the checks, so the exit has to happen inside the
    // deactivation itself. With the enemy gone the survivor has nobody to fight, and it is let go
    // as well.
    enemy.Object().SetActive(false);  // pooled mid-turn
    EXPECT_EQ(battles->BattlesCount(), 0u);
    EXPECT_FALSE(battles->HasAnyActiveBattle());
    EXPECT_EQ(survivor.AiVariables()->BattleController, nullptr);
}

}  // namespace
}  // namespace campfire::unit_testing

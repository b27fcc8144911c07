/*
 * Runs a boss fight by hand, without a game loop: the tests make the two fighters, report them
 * ready, move the attack queue and pass the time themselves. The fight goes from waiting for the
 * hero, to waiting for the boss, to the active duel. A queue move passes the turn and also looks
 * at the health, which is where victory or defeat is decided. The ticks that follow only report
 * that decision and then complete the fight, so a test that wants a result needs a hit, a queue
 * move and ticks, in that order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "pickaxe/PickaxeBattleData.h"
#include "tests/units/core/UnitRig.h"
#include "units/battles/ABattleEffect.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace campfire {
namespace {

using Stage = ePickaxeBossStage;
using Step = ePickaxeFightStep;

// An effect that tells whether it was disposed.
class Lingering : public ABattleEffect {
public:
    // The counter belongs to the test and is held by reference, so several effects can count into
    // the same int. It has to outlive every effect that points to it.
    Lingering(Unit* owner, int& disposed) : ABattleEffect(owner), _disposed(disposed) {}
    // The effect claims to be running for good and ignores being told otherwise, so it cannot end
    // on its own: the counter moves only when somebody calls Dispose.
    bool InProgress() const override { return true; }
    void InProgress(bool) override {}
    void Dispose() override { ++_disposed; }

private:
    int& _disposed;
};

// A boss fight over a saved record, between a hero and a boss made here.
struct BossFight : unit_testing::UnitRig {
    // Must stay above the fight member: members are initialised in the order they are declared,
    // and the fight is built from this pointer. The test keeps its own share of the record so that
    // it can change what the fight reads.
    std::shared_ptr<PickaxeBattle> saved = std::make_shared<PickaxeBattle>();
    PickaxeBattleData fight{saved};
    Unit* hero = nullptr;
    Unit* boss = nullptr;

    Unit& Fighter(eUnitType type, float health, float initiative) {
        Unit& u = Make(type, 0);
        u.InitUnit();
        u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(health));
        u.Controllers().Stats->SetStat(eUnitStats::Initiative, UnitStat(initiative));
        return u;
    }
    // Both fighters registered and ready: the duel runs.
    void Duel(float heroInitiative = 10.f, float bossInitiative = 10.f, float heroHealth = 100.f, float bossHealth = 100.f) {
        // Some tests call this several times on the same fight, also after it was decided. Each
        // call registers new fighters and must bring the stage back to Fight, whatever the last
        // round left behind.
        hero = &Fighter(eUnitType::SurvivorPickaxe, heroHealth, heroInitiative);
        boss = &Fighter(eUnitType::Enemy, bossHealth, bossInitiative);
        fight.SetPlayer(hero);
        fight.SetEnemy(boss);
        fight.SetToFightStage();
        // The order follows the steps of the fight: the hero's report ends the wait for the
        // player, the boss's report ends the wait for the enemy and starts the duel. A boss that
        // never reports would cost a 5 s wait.
        fight.PlayerReady();
        fight.EnemyReady();
    }
    void Hit(Unit* u, float damage) { u->Controllers().Stats->HitUnit(damage); }
};

TEST_F(BossFight, TheQuickerFighterStartsAndEqualInitiativeGoesToTheHero) {
    struct Case {
        float hero, boss;
        bool heroFirst;
    };
    // Two ties are tried, 10 against 10 and 0 against 0, so the rule for the hero holds without
    // any initiative as well. With 9 against 10 one point is enough for the boss to start.
    for (const Case& c : {Case{10.f, 10.f, true}, Case{11.f, 10.f, true}, Case{9.f, 10.f, false}, Case{0.f, 0.f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.hero << " vs " << c.boss);
        Duel(c.hero, c.boss);
        EXPECT_EQ(fight.FightStep(), Step::FightActive);
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? hero : boss);
        EXPECT_EQ(hero->AiVariables()->BattleTarget, boss);
        EXPECT_EQ(boss->AiVariables()->BattleTarget, hero);
        // The queue is a ring of two. With the hero first, a step forward gives the boss, the next
        // wraps round to the hero, and the step back wraps the other way to the boss again.
        fight.MoveQueueForward();
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? boss : hero);
        fight.MoveQueueForward();
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? hero : boss) << "round and round";
        fight.MoveQueueBackward();
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? boss : hero);
    }
}

// Each skip swallows one queue move, and every move, swallowed or not, looks at the health.
TEST_F(BossFight, SkippedMovesKeepTheAttackerAndStillDecideTheFight) {
    // Two skips are stored, then three moves made. The first move uses up one skip; the second
    // uses the other but still sees the boss at 0 health and decides the fight; the third finds no
    // skip and passes the turn, even though the fight is already won.
    Duel();
    fight.SkipNextQueueUpdate();
    fight.SkipNextQueueUpdate();
    fight.MoveQueueForward();
    EXPECT_EQ(fight.AttackingUnit(), hero);
    Hit(boss, 100.f);
    fight.MoveQueueForward();
    EXPECT_EQ(fight.AttackingUnit(), hero) << "the second skip";
    EXPECT_EQ(fight.Stage(), Stage::Victory);
    fight.MoveQueueForward();
    EXPECT_EQ(fight.AttackingUnit(), boss) << "no skip left";
}

TEST_F(BossFight, TheFightIsDecidedByHealthWithTheBossCheckedFirst) {
    struct Case {
        const char* what;
        float heroDamage, bossDamage;
        Stage stage;
    };
    // Damage is taken from 100 health each: 50 and 50 leave both standing, 20 and 100 leave the
    // hero at 80 and the boss at 0. When both are at 0 the boss's fall counts first, so the hero
    // wins a double knockout.
    const Case cases[] = {
        {"both still standing", 50.f, 50.f, Stage::Fight},
        {"the boss falls", 20.f, 100.f, Stage::Victory},
        {"the hero falls", 100.f, 20.f, Stage::Defeat},
        {"both fall on the same attack", 100.f, 100.f, Stage::Victory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel();
        Hit(hero, c.heroDamage);
        Hit(boss, c.bossDamage);
        fight.MoveQueueForward();
        EXPECT_EQ(fight.Stage(), c.stage);
        EXPECT_EQ(fight.Result(), ePickaxeBattleResult::Undefined) << "told on the ticks that follow";
    }
}

// The decision is reported twice: on the next tick, and 1.5 s later with the fight completed.
TEST_F(BossFight, ADecisionIsReportedOnTheNextTickAndCompletedAMomentLater) {
    Duel();
    EXPECT_FALSE(fight.Tick(1.f / 60)) << "a running duel reports nothing";
    Hit(hero, 100.f);
    fight.MoveQueueForward();
    // Tick returns true when it has a change to report. This is the first report, and from here on
    // the result reads Defeat while the stage is not yet Completed.
    EXPECT_TRUE(fight.Tick(1.f / 60));
    int changes = 0, ticks = 0;
    // Counts from the tick after the first report: 1.5 s at 60 ticks a second is 90 ticks, and the
    // tolerance of 0.02 s leaves room for about one tick either way. The cap of 200 ends the loop
    // if the fight never completes.
    while (fight.Stage() != Stage::Completed && ticks < 200) {
        changes += fight.Tick(1.f / 60) ? 1 : 0;
        ++ticks;
        EXPECT_EQ(fight.Result(), ePickaxeBattleResult::Defeat);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(ticks / 60.f, 1.5f, 0.02f);
    EXPECT_EQ(fight.Stage(), Stage::Completed);

    // A late pass of the turn does not decide the completed fight again.
    fight.MoveQueueForward();
    EXPECT_EQ(fight.Stage(), Stage::Completed);
    EXPECT_FALSE(fight.Tick(1.f / 60));
}

// A side that does not report ready is stepped past after 5 s; a report resets the wait.
TEST_F(BossFight, TheWaitForEachSideEndsAfterFiveSeconds) {
    fight.SetToFightStage();
    EXPECT_EQ(fight.Stage(), Stage::Fight);
    EXPECT_EQ(fight.FightStep(), Step::WaitingForPlayer);
    // The steps move on with no fighter registered at all. 4.9 s is still a wait, and the 0.1 s
    // that brings it to 5 ends it, so reaching the limit is enough.
    EXPECT_FALSE(fight.Tick(4.9f));
    EXPECT_TRUE(fight.Tick(0.1f));
    EXPECT_EQ(fight.FightStep(), Step::WaitingForEnemy);
    EXPECT_FALSE(fight.Tick(3.f));
    fight.PlayerReady();  // late: the enemy's wait starts again
    // The enemy has now been waited for 3 + 4 = 7 s in all, yet only 4 s since the late report, so
    // the step stays. One second more makes a full 5.
    EXPECT_FALSE(fight.Tick(4.f));
    EXPECT_TRUE(fight.Tick(1.f));
    EXPECT_EQ(fight.FightStep(), Step::FightActive);
    EXPECT_FALSE(fight.Tick(100.f)) << "the duel has no time limit";
}

// A boss that never reports ready is stepped past like a late hero, and the duel still starts:
// both fighters target each other and the queue holds them, the quicker first.
TEST_F(BossFight, ASideSteppedPastStillGetsAQueue) {
    struct Case {
        bool heroReports;
        float heroInitiative, bossInitiative;
        bool heroFirst;
    };
    for (const Case& c : {Case{false, 10.f, 5.f, true}, Case{true, 10.f, 5.f, true}, Case{false, 5.f, 10.f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.heroReports << " " << c.heroInitiative);
        hero = &Fighter(eUnitType::SurvivorPickaxe, 100.f, c.heroInitiative);
        boss = &Fighter(eUnitType::Enemy, 100.f, c.bossInitiative);
        fight.SetPlayer(hero);
        fight.SetEnemy(boss);
        fight.SetToFightStage();
        // Either way the fight ends up waiting for the boss: at once through the hero's report, or
        // through a tick of the whole 5 s, which steps past one side only.
        if (c.heroReports) fight.PlayerReady();
        else EXPECT_TRUE(fight.Tick(5.f));
        EXPECT_EQ(fight.FightStep(), Step::WaitingForEnemy);
        EXPECT_TRUE(fight.Tick(5.f));
        EXPECT_EQ(fight.FightStep(), Step::FightActive);
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? hero : boss);
        EXPECT_EQ(hero->AiVariables()->BattleTarget, boss);
        EXPECT_EQ(boss->AiVariables()->BattleTarget, hero);
        fight.MoveQueueForward();
        EXPECT_EQ(fight.AttackingUnit(), c.heroFirst ? boss : hero);
        EXPECT_FALSE(fight.Tick(100.f)) << "the duel itself has no time limit";
    }
}

// Registering a fighter and completing the fight dispose the effects left on the units.
TEST_F(BossFight, FightersLoseTheirBattleEffects) {
    int heroEffects = 0, bossEffects = 0;
    Unit& h = Fighter(eUnitType::SurvivorPickaxe, 100.f, 1.f);
    Unit& b = Fighter(eUnitType::Enemy, 100.f, 1.f);
    h.AiVariables()->Effects[eSpecialEffect::Posion] = std::make_shared<Lingering>(&h, heroEffects);
    fight.SetPlayer(&h);
    EXPECT_EQ(heroEffects, 1);
    EXPECT_TRUE(h.AiVariables()->Effects.empty());
    EXPECT_EQ(fight.Player(), &h);

    b.AiVariables()->Effects[eSpecialEffect::Stun] = std::make_shared<Lingering>(&b, bossEffects);
    b.AiVariables()->Effects[eSpecialEffect::Combo] = std::make_shared<Lingering>(&b, bossEffects);
    fight.SetEnemy(&b);
    EXPECT_EQ(bossEffects, 2);
    EXPECT_EQ(fight.Enemy(), &b);

    // These are put on after registration, as effects gained during the fight would be. Completing
    // it disposes them on both sides, bringing the hero's count from 1 to 2 and the boss's from 2
    // to 3.
    h.AiVariables()->Effects[eSpecialEffect::Posion] = std::make_shared<Lingering>(&h, heroEffects);
    b.AiVariables()->Effects[eSpecialEffect::Steal] = std::make_shared<Lingering>(&b, bossEffects);
    fight.CompleteBattle();
    EXPECT_EQ(heroEffects, 2);
    EXPECT_EQ(bossEffects, 3);
    EXPECT_EQ(fight.Stage(), Stage::Completed);
}

TEST_F(BossFight, TheCooldownIsReadFromTheSavedRecord) {
    EXPECT_FALSE(fight.IsBossAtCooldown());
    EXPECT_EQ(fight.BossCooldownProgress(), 0.f) << "no cooldown: nothing to divide by";
    // The record is changed after the fight was built from it, so the getters have to read the
    // shared record on each call. Progress is the part already waited: 600 left of 600 gives 0,
    // 150 left gives 0.75.
    saved->BossCooldownTotal = 600.f;
    saved->BossCooldownLeft = 600.f;
    EXPECT_TRUE(fight.IsBossAtCooldown());
    EXPECT_EQ(fight.BossCooldownProgress(), 0.f);
    saved->BossCooldownLeft = 150.f;
    EXPECT_FLOAT_EQ(fight.BossCooldownProgress(), 0.75f);
    saved->BossCooldownLeft = 0.01f;
    EXPECT_NEAR(fight.BossCooldownProgress(), 1.f, 1e-4f);
    saved->CurrentBossIndex = 7;
    EXPECT_EQ(fight.BossIndex(), 7);
}

}  // namespace
}  // namespace campfire

/*
 * Tests what a blow does in a battle: the roll of each special effect, the damage or healing it
 * brings, what the bars show, and how stun, combo and poison change the turn queue. Open puts an
 * attacker and a target into one battle, and Strike lands a blow by calling the attack task
 * without waiting for its tree. Rolled effects sit in a unit's Effects map, where
 * BattleEffects::Trigger fires them; other tests build an effect by hand. The target is queue
 * index 0 and the attacker index 1, which the turn checks rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/units/battles/BattleRig.h"
#include "units/ai/tasks/battle/BattleAttack.h"
#include "units/battles/BattleController.h"
#include "units/battles/BattleEffects.h"
#include "units/battles/ComboBattleEffect.h"
#include "units/battles/PoisonBattleEffect.h"
#include "units/battles/StealBattleEffect.h"
#include "units/battles/StunBattleEffect.h"
#include "tests/units/battles/BattleTurn.h"
#include "units/core/UnitAiVariables.h"

namespace campfire::unit_testing {
namespace {

constexpr float kSure = 1000.f;  // a chance no roll can miss

struct Fight : BattleRig {
    // The wait of 1000000 frames keeps the tree from reaching the attack by itself, so a blow
    // lands only when a test asks for it. The task still exists in the tree and can be fetched by
    // number.
    Fight() { Tree("Striker", R"({"type": "Sequence", "children": [{"type": "WaitFrame", "_count": 1000000}, {"type": "BattleAttack"}]})"); }

    Unit* attacker = nullptr;
    Unit* target = nullptr;
    BattleController* battle = nullptr;

    // A wounded attacker gets its health set a second time with a maximum of 100, for example 50
    // of 100, so a heal has room to show. The bars are cleared last, so nothing recorded during
    // the setup mixes with the records of the blow.
    void Open(std::vector<std::pair<eUnitStats, float>> attackerStats, std::vector<std::pair<eUnitStats, float>> targetStats = {},
              float attackerHealth = 100.f) {
        attacker = &Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = {0, 0, 0}, .tree = "Striker",
                           .health = attackerHealth, .damage = 10.f, .stats = std::move(attackerStats)});
        target = &Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {1, 0, 0}, .health = 100.f, .stats = std::move(targetStats)});
        if (attackerHealth < 100.f) Stats(*attacker).SetStat(eUnitStats::Health, UnitStat(attackerHealth, 100.f));
        battle = battles->GetBattleController(target, attacker);
        attacker->AiVariables()->BattleTarget = target;
        Bar(*attacker).Clear();
        Bar(*target).Clear();
    }
    // Tasks are numbered from the root: Sequence 0, WaitFrame 1, BattleAttack 2. Changing the
    // Striker tree can move this number.
    float Strike() { return TaskOf<BattleAttack>(*attacker, 2).DoDamageToTarget(target); }
};

TEST_F(Fight, ABlowRollsItsEffectsAndShowsWhatItDid) {
    struct Case {
        const char* name;
        std::vector<std::pair<eUnitStats, float>> attacker, target;
        float low, high;  // the damage dealt
        eSpecialEffect numberLook;
        std::vector<eSpecialEffect> labels;
        eSpecialEffect onTarget, onAttacker;
    };
    // A damage of 10 may vary by a tenth either way, hence 9 to 11, and a critical multiplier of 2
    // makes that 18 to 22. A dodge gives exactly 0 and keeps the stun off too, and a stun chance
    // of 30 against a resistance of 30 leaves nothing to roll. Stun and poison are held by the
    // target, a combo by the attacker.
    const std::vector<Case> cases = {
        {"plain", {}, {}, 9.f, 11.f, eSpecialEffect::Undefined, {}, eSpecialEffect::Undefined, eSpecialEffect::Undefined},
        {"critical", {{eUnitStats::CritChance, kSure}, {eUnitStats::CritMultiplier, 2.f}}, {}, 18.f, 22.f, eSpecialEffect::Critical,
         {eSpecialEffect::Critical}, eSpecialEffect::Undefined, eSpecialEffect::Undefined},
        {"dodge beats critical", {{eUnitStats::CritChance, kSure}, {eUnitStats::Stun, kSure}}, {{eUnitStats::Dodge, kSure}}, 0.f, 0.f,
         eSpecialEffect::Undefined, {eSpecialEffect::Dodge}, eSpecialEffect::Undefined, eSpecialEffect::Undefined},
        {"resisted", {{eUnitStats::Stun, 30.f}}, {{eUnitStats::AntiStun, 30.f}}, 9.f, 11.f, eSpecialEffect::Undefined, {},
         eSpecialEffect::Undefined, eSpecialEffect::Undefined},
        {"stun", {{eUnitStats::Stun, kSure}}, {}, 9.f, 11.f, eSpecialEffect::Undefined, {eSpecialEffect::Stun}, eSpecialEffect::Stun,
         eSpecialEffect::Undefined},
        {"poison", {{eUnitStats::Poison, kSure}}, {}, 9.f, 11.f, eSpecialEffect::Undefined, {eSpecialEffect::Posion}, eSpecialEffect::Posion,
         eSpecialEffect::Undefined},
        {"combo", {{eUnitStats::Combo, kSure}}, {}, 9.f, 11.f, eSpecialEffect::Undefined, {}, eSpecialEffect::Undefined, eSpecialEffect::Combo},
        {"regen", {{eUnitStats::Regen, kSure}}, {}, 9.f, 11.f, eSpecialEffect::Undefined, {}, eSpecialEffect::Undefined, eSpecialEffect::Undefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.attacker, c.target);
        const float dealt = Strike();
        EXPECT_GE(dealt, c.low);
        EXPECT_LE(dealt, c.high);
        EXPECT_FLOAT_EQ(Health(*target), 100.f - dealt);
        EXPECT_EQ(target->AiVariables()->LastAttackedBy, attacker);
        EXPECT_EQ(Bar(*target).specials, c.labels);
        if (c.high == 0.f) {
            EXPECT_TRUE(Bar(*target).values.empty()) << "a dodge shows no number";
        } else {
            ASSERT_EQ(Bar(*target).values.size(), 1u);
            EXPECT_FLOAT_EQ(static_cast<float>(Bar(*target).values[0].amount), dealt);
            EXPECT_EQ(Bar(*target).values[0].effect, c.numberLook);
            EXPECT_TRUE(Bar(*target).values[0].negative);
        }
        // Null entries are skipped, because a key can stay in the map after its effect is over.
        const auto held = [](Unit& u) {
            std::vector<eSpecialEffect> kinds;
            for (auto& [k, e] : u.AiVariables()->Effects)
                if (e) kinds.push_back(k);
            return kinds;
        };
        EXPECT_EQ(held(*target), c.onTarget == eSpecialEffect::Undefined ? std::vector<eSpecialEffect>{} : std::vector{c.onTarget});
        EXPECT_EQ(held(*attacker), c.onAttacker == eSpecialEffect::Undefined ? std::vector<eSpecialEffect>{} : std::vector{c.onAttacker});
        battles->StopBattle(battle);
    }
}

TEST_F(Fight, AStealRolledOnABlowHealsAQuarterOfItAtOnceNeverAboveTheMaximum) {
    Open({{eUnitStats::Steal, kSure}}, {}, 50.f);
    // The blow varies, so the heal is worked out from the value Strike returned: a blow of 10
    // would lift 50 to 52.5.
    const float dealt = Strike();
    EXPECT_FLOAT_EQ(Health(*attacker), 50.f + dealt * 0.25f);
    ASSERT_EQ(Bar(*attacker).values.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(Bar(*attacker).values[0].amount), dealt * 0.25f);
    EXPECT_FALSE(Bar(*attacker).values[0].negative);
    EXPECT_EQ(Bar(*target).specials, std::vector<eSpecialEffect>{eSpecialEffect::Steal});
    EXPECT_EQ(attacker->AiVariables()->Effects[eSpecialEffect::Steal], nullptr) << "its one charge spent: disposed";

    struct Case {
        float health, damage, after;
    };
    // A quarter of 40 is 10: 50 rises to 60, 95 stops at 100 instead of 105, and 100 stays where
    // it is. The one charge is spent in each case, even with nothing to heal.
    for (const Case c : {Case{50.f, 40.f, 60.f}, Case{95.f, 40.f, 100.f}, Case{100.f, 40.f, 100.f}}) {
        SCOPED_TRACE(c.health);
        Stats(*attacker).SetStat(eUnitStats::Health, UnitStat(c.health, 100.f));
        StealBattleEffect steal(attacker, 1);
        EXPECT_EQ(steal.TriggerOnAttack(target, c.damage), eEffectResult::None);
        EXPECT_FLOAT_EQ(Health(*attacker), c.after);
        EXPECT_FALSE(steal.InProgress());
    }
}

TEST_F(Fight, AStunRolledTwiceRenewsTheFirstAndTwoTurnsAreLost) {
    Open({{eUnitStats::Stun, kSure}});
    Strike();
    // Holding the effect by shared pointer keeps it alive, so a replacement could not have the
    // same address and the comparison below proves that it was renewed.
    auto first = target->AiVariables()->Effects[eSpecialEffect::Stun];
    Strike();
    auto& effects = target->AiVariables()->Effects;
    ASSERT_EQ(effects[eSpecialEffect::Stun], first) << "renewed, not a second one";
    EXPECT_EQ(std::static_pointer_cast<StunBattleEffect>(first)->TurnsToSkip(), 2);
    testing::TurnTo(*battle, 0);  // the stunned enemy's turn
    // Two strikes left two turns to skip, and each pass uses one: the trigger fails the node and
    // moves the queue to 1, then TurnTo brings it back to 0. The third trigger finds none left,
    // returns None and leaves the queue at 0.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(BattleEffects::Trigger(effects, BattleEffects::Point::BeforeAttack), eEffectResult::FailNode) << turn;
        EXPECT_EQ(battle->CurrentQueueIndex(), 1) << "the stun passed the turn";
        testing::TurnTo(*battle, 0);
    }
    EXPECT_EQ(BattleEffects::Trigger(effects, BattleEffects::Point::BeforeAttack), eEffectResult::None);
    EXPECT_EQ(effects[eSpecialEffect::Stun], nullptr) << "over: disposed and its slot emptied";
    EXPECT_EQ(battle->CurrentQueueIndex(), 0);
}

TEST_F(Fight, PoisonTakesATenthOfTheMaximumBeforeEachTurnAndItsKillFailsTheTurn) {
    Open({});
    struct Case {
        float health;
        float after;
        eEffectResult result;
        bool inProgress;
    };
    for (const Case c : {Case{100.f, 90.f, eEffectResult::None, true}, Case{5.f, 0.f, eEffectResult::FailNode, false}}) {
        SCOPED_TRACE(c.health);
        Stats(*target).SetStat(eUnitStats::Health, UnitStat(c.health, 100.f));
        Bar(*target).Clear();
        // A tenth of the maximum is 10 whatever the current health: 100 drops to 90, while 5 stops
        // at 0. The bar shows the full 10 even in the lethal case, and there the effect ends with
        // charges unused.
        PoisonBattleEffect poison(target, 3);
        EXPECT_EQ(poison.TriggerBeforeAttack(), c.result);
        EXPECT_FLOAT_EQ(Health(*target), c.after);
        EXPECT_EQ(poison.InProgress(), c.inProgress);
        ASSERT_EQ(Bar(*target).values.size(), 1u);
        EXPECT_FLOAT_EQ(static_cast<float>(Bar(*target).values[0].amount), 10.f);
        EXPECT_EQ(Bar(*target).values[0].effect, eSpecialEffect::Posion);
    }
    // Three ticks: 30 % over three turns, then over.
    Stats(*target).SetStat(eUnitStats::Health, UnitStat(100.f, 100.f));
    PoisonBattleEffect poison(target, 3);
    for (int i = 0; i < 3; ++i) poison.TriggerBeforeAttack();
    EXPECT_FLOAT_EQ(Health(*target), 70.f);
    EXPECT_FALSE(poison.InProgress());
}

TEST_F(Fight, StunAndPoisonTogetherBothActInOneWalk) {
    Open({{eUnitStats::Stun, kSure}, {eUnitStats::Poison, kSure}});
    Strike();
    const float before = Health(*target);
    testing::TurnTo(*battle, 0);
    // The stun's FailNode is the result of the whole walk but must not cut it short, or an effect
    // that comes after it in the map would be skipped.
    EXPECT_EQ(BattleEffects::Trigger(target->AiVariables()->Effects, BattleEffects::Point::BeforeAttack), eEffectResult::FailNode);
    EXPECT_FLOAT_EQ(Health(*target), before - 10.f) << "the poison still struck";
    EXPECT_EQ(battle->CurrentQueueIndex(), 1);
}

TEST_F(Fight, AComboGivesOneMoreTurnPerChargeAndEndsAtTheNextAttack) {
    Open({{eUnitStats::Combo, kSure}});
    Strike();
    Strike();  // renewed: two charges
    auto& effects = attacker->AiVariables()->Effects;
    testing::TurnTo(*battle, 1);  // the attacker's turn
    // The trigger returns None both when it grants a turn and when the combo ends, so the queue
    // tells the two apart: MoveQueueForward stays at 1 for each of the two charges and goes to 0
    // once the slot is empty.
    for (int extra = 0; extra < 2; ++extra) {
        EXPECT_EQ(BattleEffects::Trigger(effects, BattleEffects::Point::AfterAttack), eEffectResult::None);
        battle->MoveQueueForward();
        EXPECT_EQ(battle->CurrentQueueIndex(), 1) << "attacks again " << extra;
    }
    EXPECT_EQ(std::count(Bar(*attacker).specials.begin(), Bar(*attacker).specials.end(), eSpecialEffect::Combo), 2);
    EXPECT_EQ(BattleEffects::Trigger(effects, BattleEffects::Point::AfterAttack), eEffectResult::None);
    EXPECT_EQ(effects[eSpecialEffect::Combo], nullptr);
    battle->MoveQueueForward();
    EXPECT_EQ(battle->CurrentQueueIndex(), 0);
}

TEST_F(Fight, APoisonThatKillsBeforeTheAttackLeavesTheAttackAndTheQueueStepOut) {
    // A sequence stops at its first failing child, so a failure in EffectsAttackStart keeps both
    // the attack and the queue step from running.
    Tree("Turn", R"({"type": "Sequence", "children": [{"type": "EffectsAttackStart"}, {"type": "BattleAttack"}, {"type": "BattleMoveQueue"}]})");
    Unit& enemy = Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = {1, 0, 0}, .tree = "Hold", .health = 100.f});
    Unit& survivor = Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = {0, 0, 0}, .tree = "Turn", .health = 100.f});
    BattleController* fight = battles->GetBattleController(&enemy, &survivor);
    survivor.AiVariables()->BattleTarget = &enemy;
    // The maximum stays 100, so one tick takes 10 and more than covers the 5 left. Health, effect
    // and turn are all set before Frames, because the tree acts on its first frame.
    Stats(survivor).SetStat(eUnitStats::Health, UnitStat(5.f, 100.f));
    survivor.AiVariables()->Effects[eSpecialEffect::Posion] = std::make_shared<PoisonBattleEffect>(&survivor, 3);
    testing::TurnTo(*fight, 1);
    const int turns = fight->TotalTurns();
    Frames();  // the survivor's tree starts on this frame
    EXPECT_EQ(Brain(survivor).RootStatus(), engine::bt::TaskStatus::Failure);
    EXPECT_FLOAT_EQ(Health(survivor), 0.f);
    EXPECT_FLOAT_EQ(Health(enemy), 100.f) << "no attack";
    EXPECT_EQ(fight->TotalTurns(), turns) << "no queue step";
}

}  // namespace
}  // namespace campfire::unit_testing

/*
 * Exercises unit stats on units built in code: what each stat id reads back, how health stays
 * between zero and its maximum, how long a heal shows and how special effects are rolled. The rig
 * makes a unit and initialises it, so a test starts from the state Init leaves, writes with
 * SetStat and reads back through GetStat or the health accessors. Where time matters, ticking the
 * runtime moves the game clock. The last test needs no unit and works on plain UnitStat values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "tests/units/core/UnitRig.h"
#include "units/core/UnitStats.h"

namespace campfire {
namespace {

using unit_testing::UnitRig;

struct StatsRig : UnitRig {
    UnitStats& Stats(Unit& u) { return *u.Controllers().Stats; }
    // No Stats module is added, so this returns the plain one the unit fills its slot with. Each
    // call makes another unit, which gives the effects test two separate sets of stats.
    UnitStats& Fresh() {
        Unit& u = Make(eUnitType::Enemy, 1);
        u.InitUnit();
        return Stats(u);
    }
};

TEST_F(StatsRig, InitResetsEveryStatAndHealthToOne) {
    UnitStats& s = Fresh();
    s.SetStat(eUnitStats::Speed, UnitStat(4.f));
    s.SetStat(eUnitStats::Health, UnitStat(3.f, 9.f));
    s.Init(s.OwnerUnit());  // a pooled unit initialised again starts from fresh values
    EXPECT_EQ(s.GetStat(eUnitStats::Speed), UnitStat(0.f, 0.f));
    // Health starts at 1/1 where other stats start at 0/0, so a unit just initialised already
    // counts as having health.
    EXPECT_EQ(s.GetStat(eUnitStats::Health), UnitStat(1.f, 1.f));
    EXPECT_TRUE(s.HasHealth());
    EXPECT_EQ(s.GetStat(static_cast<eUnitStats>(77)), UnitStat(0.f, 0.f)) << "not a stat";
}

// Any id a configuration names reads back what was last written to it, known stat or not,
// and nothing else; Init forgets them all. Checked against a plain map of the writes.
TEST_F(StatsRig, EveryIdReadsBackItsLastWriteAndInitForgetsThem) {
    UnitStats& s = Fresh();
    std::map<int, UnitStat> written;
    // Health is not modelled: the lambda hands back the module's own answer, so for that id the
    // comparison holds whatever the value.
    const auto expected = [&](int id) {
        if (id == static_cast<int>(eUnitStats::Health)) return s.GetStat(eUnitStats::Health);  // health has its own rules
        auto it = written.find(id);
        return it == written.end() ? UnitStat{} : it->second;
    };
    for (auto stat : EnumInfo<eUnitStats>::Values()) written[static_cast<int>(stat)] = UnitStat(0.f, 0.f);
    // Id 1 appears twice, so its 6 has to replace the earlier 4. The ids -1 and 77 check that
    // numbers outside the usual run are stored too.
    const std::pair<int, UnitStat> writes[] = {{1, UnitStat(4.f)},  {31, UnitStat(2.f, 3.f)}, {32, UnitStat(5.f)},
                                               {-1, UnitStat(7.f)}, {77, UnitStat(1.f)},      {2, UnitStat(3.f, 8.f)},
                                               {1, UnitStat(6.f)},  {24, UnitStat(0.5f)},     {0, UnitStat(9.f)}};
    for (const auto& [id, value] : writes) {
        s.SetStat(static_cast<eUnitStats>(id), value);
        written[id] = value;
        // Reading the whole range after each write catches a value that lands under a neighbouring
        // id. It starts one below the lowest id written and ends past the highest.
        for (int read = -2; read <= 80; ++read)
            ASSERT_EQ(s.GetStat(static_cast<eUnitStats>(read)), expected(read)) << "id " << read << " after writing " << id;
    }
    s.Init(s.OwnerUnit());
    written.clear();
    for (auto stat : EnumInfo<eUnitStats>::Values()) written[static_cast<int>(stat)] = UnitStat(0.f, 0.f);
    for (int read = -2; read <= 80; ++read) EXPECT_EQ(s.GetStat(static_cast<eUnitStats>(read)), expected(read)) << "id " << read;
}

TEST_F(StatsRig, HealthMovesOnlyWithinZeroAndItsMaximum) {
    // Each row sets health to `before`, runs one operation, and gives the health and the number of
    // OnUnitHit calls expected. A hit of 30 on 20/100 ends at 0, not -10; a NaN hit leaves 20 but
    // is still announced.
    struct Case {
        const char* name;
        UnitStat before;
        void (*op)(UnitStats&);
        UnitStat after;
        int hits;
    } cases[] = {
        {"HitUnit(30)", {20, 100}, [](UnitStats& s) { s.HitUnit(30.f); }, {0, 100}, 1},
        {"HitUnit(NaN)", {20, 100}, [](UnitStats& s) { s.HitUnit(std::nanf("")); }, {20, 100}, 1},
        {"HealUnit(50)", {80, 100}, [](UnitStats& s) { s.HealUnit(50.f); }, {100, 100}, 0},
        {"FullHealUnit", {20, 100}, [](UnitStats& s) { s.FullHealUnit(); }, {100, 100}, 0},
        {"FullHealUnit, no maximum", {0, 0}, [](UnitStats& s) { s.FullHealUnit(); }, {0, 0}, 0},
        {"Heal", {50, 100}, [](UnitStats& s) { s.Heal(); }, {60, 100}, 0},
        {"Heal at the top", {95, 100}, [](UnitStats& s) { s.Heal(); }, {100, 100}, 0},
        {"Hit", {50, 100}, [](UnitStats& s) { s.Hit(); }, {40, 100}, 1},
        {"Kill", {50, 100}, [](UnitStats& s) { s.Kill(); }, {0, 100}, 1},
    };
    UnitStats& s = Fresh();
    int hits = 0;
    auto heardUnitHit = s.OnUnitHit.Subscribe([&] { ++hits; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before SetStat, so a hit announced by the write itself would show up in the
        // count as well.
        hits = 0;
        s.SetStat(eUnitStats::Health, c.before);
        c.op(s);
        EXPECT_EQ(s.GetStat(eUnitStats::Health), c.after);
        EXPECT_EQ(s.HpCurrent(), c.after.Current) << "the table and the health agree";
        EXPECT_EQ(s.HpMax(), c.after.Max);
        EXPECT_EQ(s.HasHealth(), c.after.Current > 0.f);
        EXPECT_EQ(hits, c.hits);
    }
}

TEST_F(StatsRig, HealingShowsForAQuarterSecondOfGameTime) {
    UnitStats& s = Fresh();
    // Twenty frames are a third of a second, longer than a heal shows, so the clock is well past
    // its start at the first check.
    Frames(20);
    EXPECT_FALSE(s.IsHealing());
    s.SetStat(eUnitStats::Health, UnitStat(80.f, 100.f));
    s.HealUnit(50.f);
    EXPECT_TRUE(s.IsHealing());
    Frames(12);  // 0.2 s
    EXPECT_TRUE(s.IsHealing());
    Frames(6);  // 0.3 s
    EXPECT_FALSE(s.IsHealing());
    s.Heal();
    EXPECT_FALSE(s.IsHealing()) << "a plain heal does not count";
}

// A dodge is the defender's chance against the attacker's resistance; every other effect the
// attacker's chance against the defender's.
TEST_F(StatsRig, EffectsRollTheAttackersChancesAgainstTheDefendersButADodgeTheOtherWay) {
    UnitStats& attacker = Fresh();
    UnitStats& defender = Fresh();
    // Critical is set 100 against 100, which leaves nothing to roll. Stun, Dodge and Regen get 100
    // with no resistance set.
    attacker.SetStat(eUnitStats::CritChance, UnitStat(100.f));
    defender.SetStat(eUnitStats::AntiCritChance, UnitStat(100.f));
    attacker.SetStat(eUnitStats::Stun, UnitStat(100.f));
    defender.SetStat(eUnitStats::Dodge, UnitStat(100.f));
    attacker.SetStat(eUnitStats::Regen, UnitStat(100.f));
    int crits = 0, dodges = 0, stuns = 0, regens = 0;
    const std::vector<eSpecialEffect>* last = nullptr;
    for (int i = 0; i < 200; ++i) {
        // The reference is to a list that the next call refills, so the effects have to be counted
        // before asking again.
        const auto& effects = attacker.CheckEffects(attacker, defender);
        if (last) {
            EXPECT_EQ(&effects, last) << "the same list, refilled";
        }
        last = &effects;
        for (auto e : effects) {
            crits += e == eSpecialEffect::Critical;
            dodges += e == eSpecialEffect::Dodge;
            stuns += e == eSpecialEffect::Stun;
            regens += e == eSpecialEffect::Regen;
        }
    }
    EXPECT_EQ(crits, 0) << "a chance that does not exceed its resistance never triggers";
    // One miss in 200 rolls is tolerated for a chance of 100.
    EXPECT_GE(dodges, 199);
    EXPECT_GE(stuns, 199);
    EXPECT_GE(regens, 199) << "nothing resists regeneration";
    // The attacker's own dodge chance plays no part in its attack; the defender's dodge is
    // resisted by the attacker's AntiDodge.
    int swapped = 0;
    // The defender's dodge of 100 now meets a resistance of 100, so the dodges seen in the loop
    // above must stop.
    attacker.SetStat(eUnitStats::AntiDodge, UnitStat(100.f));
    for (int i = 0; i < 100; ++i)
        for (auto e : attacker.CheckEffects(attacker, defender)) swapped += e == eSpecialEffect::Dodge;
    EXPECT_EQ(swapped, 0);
    EXPECT_EQ(attacker.GetSpecialEffectChance(eSpecialEffect::Undefined), 0.f);
    EXPECT_EQ(attacker.GetSpecialEffectResistance(eSpecialEffect::Regen), 0.f);
    EXPECT_EQ(attacker.GetSpecialEffectResistance(static_cast<eSpecialEffect>(40)), 0.f);
}

// A plain number is compared with the current value alone, so 4/10 is not equal to 10. Adding or
// subtracting keeps the maximum and stops at the ends: 4/10 plus 20 gives 10/10, minus 20 gives
// 0/10. With the number on the left, 5 - 2/9 is the plain number 3.
TEST(UnitStat, NumbersMoveTheCurrentValueWithinItsRangeAndCompareWithIt) {
    const UnitStat four(4.f, 10.f);
    EXPECT_TRUE(four > 3.f);
    EXPECT_TRUE(3.f < four);
    EXPECT_FALSE(four == 10.f);
    EXPECT_EQ(5.f - UnitStat(2.f, 9.f), 3.f);
    EXPECT_EQ(four + 20.f, UnitStat(10.f, 10.f));
    EXPECT_EQ(four - 20.f, UnitStat(0.f, 10.f));
    EXPECT_EQ(four * 2.f, UnitStat(8.f, 10.f));
    EXPECT_EQ(four / 2.f, UnitStat(2.f, 10.f));
    EXPECT_EQ(glm::vec3(1.f, 2.f, 3.f) * four, glm::vec3(4.f, 8.f, 12.f));
    EXPECT_EQ(four.ToString(), "4/10");
    UnitStat s(0.f, 5.f);
    s.SetCurrent(9.f);
    EXPECT_EQ(s.Current, 5.f);
    s.SetCurrent(-1.f);
    EXPECT_EQ(s.Current, 0.f);
}

}  // namespace
}  // namespace campfire

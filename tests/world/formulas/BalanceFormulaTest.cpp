/*
 * Checks the arithmetic of every formula kind through one table of worked values, then the reading
 * of formulas from JSON. Each table row names a kind, its coefficients, the method to call and the
 * expected result; Evaluate builds a formula from the row and makes that call. The table also
 * covers kinds asked through the wrong method, non-finite numbers and extreme levels, which must
 * come out as a defined value. The JSON tests check which keys each record type reads and that
 * unknown kinds are logged and give 0.
 */
#include "config/BalanceFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/FacilityBalanceFormula.h"
#include "config/ResourceBalanceFormula.h"
#include "config/UnitStatBalanceFormula.h"
#include "tests/support/LogCapture.h"
#include "ui/json/JsonFieldReader.h"

namespace campfire {
namespace {

using K = eFormulaType;
// Used as a coefficient to show that a NaN ends as 0 and is not hidden by a cap or floor
// comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Selects the BalanceFormula method a row goes through. Kinds answer only to their own method: a
// price asked by level alone gives 0.
enum class Entry { Level, Multiplier, HealthRounded, HealthRaw };

// Rows are filled by position, so a new or moved field shifts the values of every row in the
// table.
struct Case {
    const char* what;
    K kind;
    double a, b, c, d;
    Entry entry;
    // Not passed on for the two health entries; rows that use them mostly leave it at 0.
    int level;
    // Single precision on purpose: 265 * 0.9f lies just under 238.5 and rounds to 238, while a
    // double 0.9 would give 238.5 and round to 239.
    float arg;  // multiplier or health
    double expected;
};

double Evaluate(const Case& t) {
    BalanceFormula f;
    f.FormulaType = t.kind;
    f.A = t.a;
    f.B = t.b;
    f.C = t.c;
    f.D = t.d;
    switch (t.entry) {
        // Base health with A 100, B 10 and C 1.5 at level 4 is 100 + 10 * 4 + 1.5 * 16 = 164. Some
        // kinds take a short-cut at level 1: level exp gives A * D = 12 there, where the full sum
        // (10 + 5 + 0.5) * 1.2 would round to 19.
        case Entry::Level: return f.GetValue(t.level);
        // The price at level 3 is 100 * 1.5^3 + 10 * 9 = 427.5, rounded to 428; level 1 costs
        // nothing.
        case Entry::Multiplier: return f.GetValueWithMultiplier(t.level, t.arg);
        // Rounding depends on the kind. Regen keeps two decimals with halves going to even, so 125
        // * 2.5 / 100 = 3.125 becomes 3.12. Attack rounds to a whole number with halves going up,
        // so 10 / 4 = 2.5 becomes 3.
        case Entry::HealthRounded: return f.GetValueBySurvivorHealth(t.arg, true);
        case Entry::HealthRaw: return f.GetValueBySurvivorHealth(t.arg, false);
    }
    // Reached only if entry holds no listed value. No row expects -1, so such a row would fail.
    return -1;
}

// Every kind with its worked values, the level-1 short-cuts, the roundings and the guards.
const std::vector<Case> kCases = {
    {"static", K::Static_A, 7.25, 1, 1, 1, Entry::Level, 9, 0, 7.25},
    {"mul by level", K::MulByLevel, 2.5, 0, 0, 0, Entry::Level, 3, 0, 7.5},
    {"a plus level", K::A_Plus_Level, 2.5, 0, 0, 0, Entry::Level, 3, 0, 5.5},
    {"mul by level plus b, unrounded", K::MulByLevel_PlusB, 2.5, 10, 0, 0, Entry::Level, 3, 0, 17.5},
    {"level exp at 1 is RN(A*D) whatever B and C", K::SurvivorLevelExp, 10, 5, 0.5, 1.2, Entry::Level, 1, 0, 12},
    {"level exp at 3", K::SurvivorLevelExp, 10, 5, 0.5, 1.2, Entry::Level, 3, 0, 35},
    {"ability exp shares the arithmetic", K::SurvivorAbilityExp, 10, 5, 0.5, 1.2, Entry::Level, 3, 0, 35},
    {"base health at 1 is RN(A)", K::SurvivorBaseHealth, 100.5, 10, 1.5, 0, Entry::Level, 1, 0, 101},
    {"base health at 4", K::SurvivorBaseHealth, 100, 10, 1.5, 0, Entry::Level, 4, 0, 164},
    {"attack from rounded health", K::SurvivorAttack, 100, 10, 1.5, 4, Entry::Level, 4, 0, 41},
    {"attack with D 0 is 0, not infinity", K::SurvivorAttack, 100, 10, 1.5, 0, Entry::Level, 4, 0, 0},
    {"enemy health", K::EnemyBaseHealth, 100, 10, 1.5, 1.5, Entry::Level, 4, 0, 246},
    {"crit chance at 1 is R2(A)", K::SurvivorCritChance, 0.125, 1, 1, 0, Entry::Level, 1, 0, 0.12},
    {"crit chance at 2 uses M = 1", K::SurvivorCritChance, 0.05, 0.01, 0.001, 0, Entry::Level, 2, 0, 0.06},
    {"crit chance at 3 (0.074)", K::SurvivorCritChance, 0.05, 0.01, 0.001, 0, Entry::Level, 3, 0, 0.07},
    {"ability value R2 half to even", K::SurvivorAbilityValue, 0.375, 0, 0, 0, Entry::Level, 2, 0, 0.38},
    {"ability value R2 of 0.135 (not exact)", K::SurvivorAbilityValue, 0.135, 0, 0, 0, Entry::Level, 1, 0, 0.14},
    {"ability int value at 1", K::SurvivorAbilityIntValue, 2.5, 100, 100, 0, Entry::Level, 1, 0, 3},
    {"ability int value at 2", K::SurvivorAbilityIntValue, 1, 2, 0.5, 0, Entry::Level, 2, 0, 7},
    {"normed int value has no level-1 short-cut", K::SurvivorAbilityIntValue_norm, 1, 2, 0.5, 0, Entry::Level, 1, 0, 4},
    {"RN sends -2.5 up to -2", K::SurvivorAbilityIntValue_norm, -2.5, 0, 0, 0, Entry::Level, 0, 0, -2},
    {"deposit capacity at 5", K::DepositCapacity, 50, 1.1, 1000, 0, Entry::Level, 5, 0, 81},
    {"deposit capacity capped", K::DepositCapacity, 50, 1.1, 1000, 0, Entry::Level, 40, 0, 1000},
    {"deposit cooldown", K::DepositCooldown, 30, 2.5, 0, 0, Entry::Level, 3, 0, 38},
    {"deposit cooldown floor", K::DepositCooldown, 30, -2, 0, 0, Entry::Level, 5, 0, 30},
    {"respawn grows after C", K::GhostyRespawn, 60, 10, 3, 0, Entry::Level, 5, 0, 80},
    {"respawn floor", K::GhostyRespawn, 60, 10, 3, 0, Entry::Level, 2, 0, 60},
    {"gacha points level 0 (-1/2 is 0)", K::GachaRarityPoints, 10, 5, 0, 0, Entry::Level, 0, 0, 10},
    {"gacha points level 2", K::GachaRarityPoints, 10, 5, 0, 0, Entry::Level, 2, 0, 10},
    {"gacha points level 3", K::GachaRarityPoints, 10, 5, 0, 0, Entry::Level, 3, 0, 15},
    {"gacha points level 6", K::GachaRarityPoints, 10, 5, 0, 0, Entry::Level, 6, 0, 20},
    {"gacha points level -1", K::GachaRarityPoints, 10, 5, 0, 0, Entry::Level, -1, 0, 5},
    {"gacha benefit", K::BaseGachaBenefit, 2, 0.5, 0, 0, Entry::Level, 4, 0, 4},
    {"price at level 1 is 0", K::SurvivorAbilityPrice, 100, 1.5, 10, 0, Entry::Multiplier, 1, 1.0f, 0},
    {"price at 2", K::SurvivorAbilityPrice, 100, 1.5, 10, 0, Entry::Multiplier, 2, 1.0f, 265},
    {"price at 2, single-precision 0.9", K::SurvivorAbilityPrice, 100, 1.5, 10, 0, Entry::Multiplier, 2, 0.9f, 238},
    {"price at 3", K::SurvivorAbilityPrice, 100, 1.5, 10, 0, Entry::Multiplier, 3, 1.0f, 428},
    {"regen rounded R2", K::HealthRegen, 2.5, 0, 0, 0, Entry::HealthRounded, 0, 125.0f, 3.12},
    {"regen unrounded", K::HealthRegen, 2.5, 0, 0, 0, Entry::HealthRaw, 0, 125.0f, 3.125},
    {"damage like regen", K::HealthDamage, 2.5, 0, 0, 0, Entry::HealthRounded, 0, 125.0f, 3.12},
    {"attack by health rounded", K::SurvivorAttack, 0, 0, 0, 4, Entry::HealthRounded, 0, 10.0f, 3},
    {"attack by health raw", K::SurvivorAttack, 0, 0, 0, 4, Entry::HealthRaw, 0, 10.0f, 2.5},
    // Kinds asked through the wrong entry point, and unknown kinds.
    {"undefined", K::Undefined, 5, 5, 5, 5, Entry::Level, 3, 0, 0},
    {"price by level only", K::SurvivorAbilityPrice, 100, 1.5, 10, 0, Entry::Level, 2, 0, 0},
    {"regen by level only", K::HealthRegen, 2.5, 0, 0, 0, Entry::Level, 2, 0, 0},
    {"damage by level only", K::HealthDamage, 2.5, 0, 0, 0, Entry::Level, 2, 0, 0},
    {"kind 22", static_cast<K>(22), 5, 5, 5, 5, Entry::Level, 3, 0, 0},
    {"multiplier on another kind", K::Static_A, 5, 0, 0, 0, Entry::Multiplier, 3, 1.0f, 0},
    {"health on another kind", K::Static_A, 5, 0, 0, 0, Entry::HealthRaw, 3, 10.0f, 0},
    // Non-finite results become 0.
    {"NaN coefficient", K::Static_A, kNaN, 0, 0, 0, Entry::Level, 1, 0, 0},
    // A NaN on the far side of the cap or floor comparison is not dropped by it.
    {"deposit capacity with a NaN cap", K::DepositCapacity, 50, 1.1, kNaN, 0, Entry::Level, 5, 0, 0},
    {"deposit capacity with a NaN base", K::DepositCapacity, 50, kNaN, 1000, 0, Entry::Level, 5, 0, 0},
    {"deposit cooldown with a NaN step", K::DepositCooldown, 30, kNaN, 0, 0, Entry::Level, 3, 0, 0},
    {"respawn with a NaN step", K::GhostyRespawn, 60, kNaN, 3, 0, Entry::Level, 5, 0, 0},
    {"respawn with a NaN start level", K::GhostyRespawn, 60, 10, kNaN, 0, Entry::Level, 5, 0, 0},
    {"infinite coefficient", K::MulByLevel, kInf, 0, 0, 0, Entry::Level, 2, 0, 0},
    {"overflowing power with infinite cap", K::DepositCapacity, 10, 1e10, kInf, 0, Entry::Level, 400, 0, 0},
    {"price power overflows single precision", K::SurvivorAbilityPrice, 1, 1e10, 0, 0, Entry::Multiplier, 10, 1.0f, 0},
    {"attack by health over D 0", K::SurvivorAttack, 0, 0, 0, 0, Entry::HealthRaw, 0, 10.0f, 0},
    // Extreme levels do not overflow the integer steps: level - 1 wrapped in 32 bits would turn the
    // sign of the B term (crit: +536870913.25, gacha: +268435457).
    // Crit: M = -2147483649, sq(M) = 2^62, so 0.5 + 0.25 * M + 2^-62 * 2^62 = -536870910.75.
    {"crit chance at the lowest level", K::SurvivorCritChance, 0.5, 0.25, std::ldexp(1.0, -62), 0, Entry::Level,
     std::numeric_limits<int>::min(), 0, -536870910.75},
    // Gacha: K = -2147483649 / 2 = -1073741824, so RN(0.5 + 0.25 * K) = RN(-268435455.5) = -268435455.
    {"gacha points at the lowest level", K::GachaRarityPoints, 0.5, 0.25, 0, 0, Entry::Level, std::numeric_limits<int>::min(), 0,
     -268435455},
};

TEST(BalanceFormula, EveryKindGivesItsWorkedValues) {
    for (const auto& t : kCases) {
        const double v = Evaluate(t);
        // A NaN equals nothing, so one that slips through fails its row even though 0 is expected.
        // EXPECT lets the remaining rows run after a failure, and the row's name tells them apart.
        EXPECT_DOUBLE_EQ(v, t.expected) << t.what;
    }
}

TEST(BalanceFormula, TheDocumentFieldsAndTheKeyOfEachListKind) {
    // One document carries the keys of several record types; each reader takes its own and is not
    // disturbed by the others.
    const auto doc = nlohmann::json::parse(R"({"FormulaType": "DepositCooldown", "A": 30, "B": 2.5,
        "Param": "Cooldown", "Level": 5, "Resource": "Stone"})");
    const auto facility = JsonFieldReader::ReadRecord<FacilityBalanceFormula>(doc);
    EXPECT_EQ(facility.FormulaType, K::DepositCooldown);
    EXPECT_EQ(facility.Param, eFormulaParams::Cooldown);
    EXPECT_EQ(facility.Level, 5);
    // 30 + 2.5 * 3 = 37.5, rounded to 38. The record's own Level of 5 does not matter here:
    // GetValue computes for the level it is given, and choosing the row in force is left to the
    // caller.
    EXPECT_DOUBLE_EQ(facility.GetValue(3), 38);
    EXPECT_EQ(JsonFieldReader::ReadRecord<ResourceBalanceFormula>(doc).Resource, eResourceItem::Stone);

    // The same key, Param, is read into a different enum here: unit stats instead of facility
    // parameters.
    const auto stat = JsonFieldReader::ReadRecord<UnitStatBalanceFormula>(nlohmann::json::parse(R"({"Param": "Health"})"));
    EXPECT_EQ(stat.Param, eUnitStats::Health);
    // Missing keys stay 0, and so does the value.
    EXPECT_EQ(stat.FormulaType, K::Undefined);
    EXPECT_DOUBLE_EQ(stat.GetValue(4), 0);
}

TEST(BalanceFormula, AKindWeDoNotKnowIsLoggedAndCountsAsZero) {
    // Each entry is ready JSON text, so the name carries its own quotes while the numbers stand
    // bare. They cover an unknown name, a number that is too high and a negative one.
    for (const char* kind : {R"("Exponential")", "99", "-3"}) {
        // Created anew for each kind, so messages from an earlier pass are not counted.
        testsupport::LogCapture log;
        const auto f = JsonFieldReader::ReadRecord<BalanceFormula>(
            nlohmann::json::parse(std::string(R"({"FormulaType": )") + kind + R"(, "A": 5})"), "Balance[0]");
        // The unknown number must not survive as a cast enum value; it is replaced by Undefined.
        EXPECT_EQ(f.FormulaType, K::Undefined) << kind;
        // A is 5, so the 0 comes from the kind and not from an empty coefficient.
        EXPECT_DOUBLE_EQ(f.GetValue(1), 0) << kind;
        // The path given to the reader must appear in the message. The sum accepts a warning or an
        // error, but exactly one message in total.
        EXPECT_EQ(log.Count(engine::log::Level::Warning, "Balance[0]") + log.Count(engine::log::Level::Error, "Balance[0]"), 1)
            << kind;
    }
}

}  // namespace
}  // namespace campfire

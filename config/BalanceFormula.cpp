/*
 * Turns a formula kind and up to four coefficients into a number for a level or a survivor's
 * health. ReadFormulaFields fills the object and replaces an unknown kind by Undefined; the three
 * GetValue entry points then pick the arithmetic by kind, and a kind that an entry point does not
 * serve gives 0 there. The Get_ methods do the arithmetic and most of the rounding, while the
 * entry points alone apply the finite guard, so a direct call to a Get_ method goes without it.
 * Evaluation changes no state, so calls may come in any order once the fields are set.
 */
#include "config/BalanceFormula.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Log.h"
#include "ui/json/JsonFieldReader.h"
#include "ui/utils/RoundingExtensions.h"

namespace campfire {

namespace {

// The level widened through single precision and squared there, as the curves were tuned.
double Sq(std::int64_t n) {
    // Single precision holds whole numbers exactly only up to 16777216, so large squares lose
    // their last digits: 4097 gives 16785408, not 16785409. Squaring in double would change the
    // curve's values at such levels.
    const float f = static_cast<float>(n);
    return static_cast<double>(f * f);
}

double RN(double x) { return RoundingExtensions::RoundToNearest(x); }

double R2(double x) {
    // From about 9e15 upwards a double has no fractional part, so there are no decimal places left
    // to round. Infinity leaves here too, while a NaN fails the comparison and goes on to the
    // rounding.
    if (std::fabs(x) >= 1e16) return x;
    return RoundingExtensions::RoundToTwoPlaces(x);
}

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// std::min and std::max keep their first argument against a NaN; a NaN coefficient must reach
// the non-finite guard instead of being dropped by the comparison.
double Min(double a, double b) { return std::isnan(b) ? b : std::min(a, b); }
// Only `b` needs the check: with a NaN in `a` the comparison is false and std::max returns `a`,
// the NaN itself.
double Max(double a, double b) { return std::isnan(b) ? b : std::max(a, b); }

}  // namespace

void BalanceFormula::ReadFields(JsonFieldReader& r) { ReadFormulaFields(r); }

// Kept apart from ReadFields so that a derived formula can read these shared fields and then its
// own.
void BalanceFormula::ReadFormulaFields(JsonFieldReader& r) {
    r.Read("FormulaType", FormulaType);
    // The kind is checked as a plain integer because the enum variable can hold a number that no
    // enumerator names. Adding a kind past 21 means raising this bound, or its documents will
    // evaluate to 0.
    if (const auto kind = static_cast<std::int32_t>(FormulaType); kind < 0 || kind > 21) {
        engine::log::Warning("CONFIGS :: " + r.Path() + " has formula kind " + std::to_string(kind) +
                             ", which is none of ours; it evaluates to 0");
        FormulaType = eFormulaType::Undefined;
    }
    r.Read("A", A);
    r.Read("B", B);
    r.Read("C", C);
    r.Read("D", D);
}

double BalanceFormula::GetValue(int level) const {
    double v = 0;
    switch (FormulaType) {
        case eFormulaType::Static_A: v = Get_Static_A(); break;
        case eFormulaType::MulByLevel: v = Get_MulByLevel(level); break;
        case eFormulaType::A_Plus_Level: v = Get_A_Plus_Level(level); break;
        case eFormulaType::MulByLevel_PlusB: v = Get_MulByLevel_PlusB(level); break;
        case eFormulaType::SurvivorLevelExp: v = Get_SurvivorLevelExp(level); break;
        case eFormulaType::SurvivorAbilityExp: v = Get_SurvivorAbilityExp(level); break;
        case eFormulaType::SurvivorBaseHealth: v = Get_SurvivorBaseHealth(level); break;
        case eFormulaType::SurvivorAttack: v = Get_SurvivorAttack(level); break;
        case eFormulaType::SurvivorCritChance: v = Get_SurvivorCritChance(level); break;
        case eFormulaType::SurvivorAbilityValue: v = Get_SurvivorAbilityValue(level); break;
        case eFormulaType::SurvivorAbilityIntValue: v = Get_SurvivorAbilityIntValue(level); break;
        case eFormulaType::SurvivorAbilityIntValue_norm: v = Get_SurvivorAbilityIntValue_norm(level); break;
        case eFormulaType::EnemyBaseHealth: v = Get_EnemyBaseHealth(level); break;
        case eFormulaType::DepositCapacity: v = Get_DepositCapacity(level); break;
        case eFormulaType::DepositCooldown: v = Get_DepositCooldown(level); break;
        case eFormulaType::GhostyRespawn: v = Get_GhostyRespawn(level); break;
        case eFormulaType::GachaRarityPoints: v = Get_GachaRarityPoints(level); break;
        case eFormulaType::BaseGachaBenefit: v = Get_BaseGachaBenefit(level); break;
        default: return 0;  // the kinds that need more than a level, and unknown values
    }
    return Finite(v);
}

double BalanceFormula::GetValueWithMultiplier(int level, float multiplier) const {
    // The kind check comes first, so a formula of another kind gives 0 whatever the multiplier.
    if (FormulaType != eFormulaType::SurvivorAbilityPrice) return 0;
    return Finite(Get_SurvivorAbilityPrice(level, multiplier));
}

double BalanceFormula::GetValueBySurvivorHealth(float health, bool round) const {
    double v = 0;
    switch (FormulaType) {
        // SurvivorAttack is also served by GetValue; there the health comes from the formula's own
        // curve, here from the caller.
        case eFormulaType::SurvivorAttack: v = Get_SurvivorAttackByHealth(health, round); break;
        case eFormulaType::HealthRegen: v = Get_HealthRegen(health, round); break;
        case eFormulaType::HealthDamage: v = Get_HealthDamage(health, round); break;
        default: return 0;
    }
    return Finite(v);
}

double BalanceFormula::Quadratic(int level) const { return A + B * static_cast<double>(level) + C * Sq(level); }

double BalanceFormula::Get_Static_A() const { return A; }
double BalanceFormula::Get_MulByLevel(int level) const { return A * static_cast<double>(level); }
double BalanceFormula::Get_A_Plus_Level(int level) const { return A + static_cast<double>(level); }
double BalanceFormula::Get_MulByLevel_PlusB(int level) const { return A * static_cast<double>(level) + B; }

double BalanceFormula::Get_SurvivorLevelExp(int level) const {
    // Level 1 leaves out B and C instead of following the curve. With A=10, B=2, C=1, D=3 it gives
    // 30, where the quadratic would give 39; level 2 gives 3 × (10 + 4 + 4) = 54.
    if (level == 1) return RN(A * D);
    return RN(D * Quadratic(level));
}

double BalanceFormula::Get_SurvivorAbilityExp(int level) const { return Get_SurvivorLevelExp(level); }

double BalanceFormula::Get_SurvivorBaseHealth(int level) const {
    if (level == 1) return RN(A);
    return RN(Quadratic(level));
}

// The health is already rounded when it is divided, and the quotient is rounded again, so the
// result can differ from rounding once.
double BalanceFormula::Get_SurvivorAttack(int level) const { return RN(Get_SurvivorBaseHealth(level) / D); }
double BalanceFormula::Get_EnemyBaseHealth(int level) const { return RN(Get_SurvivorBaseHealth(level) * D); }

double BalanceFormula::Get_SurvivorCritChance(int level) const {
    if (level == 1) return R2(A);
    // Counts levels above the first, widened before the subtraction so that the lowest int cannot
    // overflow. With A=5, B=0.5, C=0.25, level 3 gives m=2 and 5 + 1 + 1 = 7.
    const std::int64_t m = static_cast<std::int64_t>(level) - 1;
    return R2(A + B * static_cast<double>(m) + C * Sq(m));
}

double BalanceFormula::Get_SurvivorAbilityValue(int level) const {
    // Unlike the crit chance, later levels use the level itself: with A=5, B=0.5, C=0.25, level 1
    // gives 5 and level 2 already gives 7.
    if (level == 1) return R2(A);
    return R2(Quadratic(level));
}

double BalanceFormula::Get_SurvivorAbilityIntValue(int level) const {
    if (level == 1) return RN(A);
    return RN(Quadratic(level));
}

// No exception for level 1: A=10, B=2, C=1 gives 13 there, where Get_SurvivorAbilityIntValue gives
// 10.
double BalanceFormula::Get_SurvivorAbilityIntValue_norm(int level) const { return RN(Quadratic(level)); }

double BalanceFormula::Get_SurvivorAbilityPrice(int level, float multiplier) const {
    // The first level is free, whatever the coefficients and multiplier.
    if (level == 1) return RN(0);
    const float p = std::pow(static_cast<float>(B), static_cast<float>(level));
    // The square as a 32-bit product, wrapping like the tuned original would.
    const auto square = static_cast<std::int32_t>(static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(level));
    // With A=2, B=3, C=10, level 2 and multiplier 1.5, p is 9 and q is 40, so the price is (18 +
    // 40) × 1.5 = 87. The square first wraps at level 46341, where it turns negative.
    const float q = static_cast<float>(square) * static_cast<float>(C);
    return RN((A * static_cast<double>(p) + static_cast<double>(q)) * static_cast<double>(multiplier));
}

double BalanceFormula::Get_DepositCapacity(int level) const {
    // Exponential growth with C as the ceiling: A=10, B=2, C=50 gives 40 at level 2 and 50, not
    // 80, at level 3.
    return RN(Min(A * std::pow(B, static_cast<double>(level)), C));
}

double BalanceFormula::Get_DepositCooldown(int level) const {
    // A is the floor, so a negative B leaves the cooldown at A for positive levels instead of
    // shortening it.
    return RN(Max(A, A + B * static_cast<double>(level)));
}

double BalanceFormula::Get_GhostyRespawn(int level) const {
    // Growth starts only past level C when B is positive: A=30, B=5, C=3 gives 30 up to level 3
    // and 40 at level 5.
    return RN(Max(A, A + B * (static_cast<double>(level) - C)));
}

double BalanceFormula::Get_GachaRarityPoints(int level) const {
    // Points rise every second level: levels 1 and 2 give k=0, 3 and 4 give 1. Level 0 also gives
    // 0, since -1 / 2 truncates.
    const std::int64_t k = (static_cast<std::int64_t>(level) - 1) / 2;  // truncates toward zero
    return RN(A + B * static_cast<double>(static_cast<float>(k)));
}

double BalanceFormula::Get_BaseGachaBenefit(int level) const {
    return RN(A + B * (static_cast<double>(level) - 1.0));
}

double BalanceFormula::Get_HealthRegen(float survivorHealth, bool round) const {
    // A is a percentage of the health: A=5 with health 200 gives 10.
    const double v = A / 100.0 * static_cast<double>(survivorHealth);
    return round ? R2(v) : v;
}

double BalanceFormula::Get_HealthDamage(float survivorHealth, bool round) const {
    return Get_HealthRegen(survivorHealth, round);
}

double BalanceFormula::Get_SurvivorAttackByHealth(float health, bool round) const {
    const double v = static_cast<double>(health) / D;
    return round ? RN(v) : v;
}

}  // namespace campfire

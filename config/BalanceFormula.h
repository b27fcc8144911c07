#pragma once

#include "config/eFormulaType.h"

namespace campfire {

class JsonFieldReader;

// A tuning curve as the configuration documents write it: a kind and four coefficients,
// turned into a value for an integer level (or a survivor's health). Evaluation allocates
// nothing; callers evaluate whenever they need the value, some every frame.
class BalanceFormula {
public:
    eFormulaType FormulaType = eFormulaType::Undefined;
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;

    void ReadFields(JsonFieldReader& r);

    // The kinds that need only a level; 0 for the others and for anything not finite.
    double GetValue(int level) const;
    // Only the ability price takes a multiplier; 0 for the others and for anything not finite.
    double GetValueWithMultiplier(int level, float multiplier) const;
    // Only the attack, regeneration and damage kinds; 0 for the others and anything not finite.
    double GetValueBySurvivorHealth(float health, bool round) const;

    // The arithmetic kind by kind, without the kind check or the finite guard.
    double Get_Static_A() const;
    double Get_MulByLevel(int level) const;
    double Get_A_Plus_Level(int level) const;
    double Get_MulByLevel_PlusB(int level) const;
    double Get_SurvivorLevelExp(int level) const;
    double Get_SurvivorAbilityExp(int level) const;
    double Get_SurvivorBaseHealth(int level) const;
    double Get_SurvivorAttack(int level) const;
    double Get_EnemyBaseHealth(int level) const;
    double Get_SurvivorCritChance(int level) const;
    double Get_SurvivorAbilityValue(int level) const;
    double Get_SurvivorAbilityIntValue(int level) const;
    double Get_SurvivorAbilityIntValue_norm(int level) const;
    double Get_SurvivorAbilityPrice(int level, float multiplier) const;
    double Get_DepositCapacity(int level) const;
    double Get_DepositCooldown(int level) const;
    double Get_GhostyRespawn(int level) const;
    double Get_GachaRarityPoints(int level) const;
    double Get_BaseGachaBenefit(int level) const;
    double Get_HealthRegen(float survivorHealth, bool round) const;
    double Get_HealthDamage(float survivorHealth, bool round) const;
    double Get_SurvivorAttackByHealth(float health, bool round) const;

protected:
    void ReadFormulaFields(JsonFieldReader& r);

private:
    // A + B×L + C×sq(level): the quadratic most survivor curves share.
    double Quadratic(int level) const;
};

}  // namespace campfire

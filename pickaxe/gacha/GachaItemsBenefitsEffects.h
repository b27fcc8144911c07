#pragma once

#include <array>

#include "base/enums/eGachaItemBenefit.h"

namespace campfire {

// The boost totals of the worn gear, one factor per benefit kind (1: no effect). Each total is
// kept as the plain sum of what was added and taken off, and clamped only when read, so taking a
// piece off always gives back the total from before it was put on.
class GachaItemsBenefitsEffects {
public:
    // Raises (or, taken off, lowers) the kind's total by value percent; the time kinds go the
    // other way.
    void AddBenefitEffect(eGachaItemBenefit type, float value, bool needAdd);
    void AddSalesRevenues(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::SalesRevenues, value, needAdd); }
    void AddSurvivorCapacityBoost(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::SurvivorCapacityBoost, value, needAdd); }
    void AddSurvivorResourcePerTimeBoost(float value, bool needAdd) {
        AddBenefitEffect(eGachaItemBenefit::SurvivorResourcePerTimeBoost, value, needAdd);
    }
    void AddBoostCollectTime(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::BoostCollectTime, value, needAdd); }
    void AddBoostRefineryTime(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::BoostRefineryTime, value, needAdd); }
    void AddBoostWorkshopTime(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::BoostWorkshopTime, value, needAdd); }
    void AddBoostEnemyLoot(float value, bool needAdd) { AddBenefitEffect(eGachaItemBenefit::BoostEnemyLoot, value, needAdd); }

    // The total as the economy reads it: never below 1 for the raising kinds, never below 0 for
    // the time kinds.
    float Get(eGachaItemBenefit type) const;
    float SalesRevenues() const { return Get(eGachaItemBenefit::SalesRevenues); }
    float SurvivorCapacityBoost() const { return Get(eGachaItemBenefit::SurvivorCapacityBoost); }
    float SurvivorResourcePerTimeBoost() const { return Get(eGachaItemBenefit::SurvivorResourcePerTimeBoost); }
    float BoostCollectTime() const { return Get(eGachaItemBenefit::BoostCollectTime); }
    float BoostRefineryTime() const { return Get(eGachaItemBenefit::BoostRefineryTime); }
    float BoostWorkshopTime() const { return Get(eGachaItemBenefit::BoostWorkshopTime); }
    float BoostEnemyLoot() const { return Get(eGachaItemBenefit::BoostEnemyLoot); }

    // The unclamped sum.
    float Sum(eGachaItemBenefit type) const;

private:
    static bool IsTimeKind(eGachaItemBenefit type);
    std::array<float, 7> _sums{1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
};

}  // namespace campfire

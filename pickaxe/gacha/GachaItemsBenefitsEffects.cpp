/*
 * Keeps one factor per benefit kind, starting at 1, and moves it by value / 100: up for raising
 * kinds, down for time kinds, and back when a piece comes off.
 */
#include "pickaxe/gacha/GachaItemsBenefitsEffects.h"

#include <algorithm>

namespace campfire {

bool GachaItemsBenefitsEffects::IsTimeKind(eGachaItemBenefit type) {
    return type == eGachaItemBenefit::BoostCollectTime || type == eGachaItemBenefit::BoostRefineryTime ||
           type == eGachaItemBenefit::BoostWorkshopTime;
}

void GachaItemsBenefitsEffects::AddBenefitEffect(eGachaItemBenefit type, float value, bool needAdd) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= _sums.size()) return;
    const float v = value / 100.f;
    const bool raise = IsTimeKind(type) ? !needAdd : needAdd;
    // Three time pieces of 40 leave 1 - 1.2 = -0.2, which Get reads as 0; taking one off gives
    // 0.2.
    _sums[index] += raise ? v : -v;
}

float GachaItemsBenefitsEffects::Sum(eGachaItemBenefit type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _sums.size() ? _sums[index] : 1.f;
}

float GachaItemsBenefitsEffects::Get(eGachaItemBenefit type) const {
    const float sum = Sum(type);
    return IsTimeKind(type) ? std::max(0.f, sum) : std::max(1.f, sum);
}

}  // namespace campfire

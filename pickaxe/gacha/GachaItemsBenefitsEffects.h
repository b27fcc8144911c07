#pragma once

#include <algorithm>

namespace campfire {

// What the equipped gear adds to the island's economy.
class GachaItemsBenefitsEffects {
public:
    // Sale multiplier; never below 1.
    float SalesRevenues = 1.f;

    // A benefit adds (or, when taken off, removes) its percentage.
    void AddSalesRevenuesPercent(float percent) { SalesRevenues = std::max(1.f, SalesRevenues + percent / 100.f); }
};

}  // namespace campfire

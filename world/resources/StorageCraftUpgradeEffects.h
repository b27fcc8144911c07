#pragma once

#include <algorithm>

namespace campfire {

// Sale boosts that craft upgrades raise; both start neutral at 1 and only grow.
class StorageCraftUpgradeEffects {
public:
    float RefinedItemsValueBoost = 1.0f;
    float CompoundItemsValueBoost = 1.0f;

    void RaiseRefinedItemsValueBoost(float value) { RefinedItemsValueBoost = std::max(RefinedItemsValueBoost, value); }
    void RaiseCompoundItemsValueBoost(float value) { CompoundItemsValueBoost = std::max(CompoundItemsValueBoost, value); }
};

}  // namespace campfire

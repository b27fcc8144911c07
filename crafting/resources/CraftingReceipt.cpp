/*
 * Answers from live data whether a recipe is unlocked and how long it takes, so new upgrades count
 * at the next call.
 */
#include "crafting/resources/CraftingReceipt.h"

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/IGearCraftingEffects.h"

namespace campfire {

bool CraftingReceipt::IsUnlocked() const {
    // A recipe without a save entry counts as locked.
    for (const auto& e : _facility->Receipts)
        if (e.ID == _config.RecieptID) return e.Unlocked;
    return false;
}

// The boosts add up as fractions of speed: time / ((1 - upgrade) + 1 + (1 - gear) + (1 - sky)).
float CraftingReceipt::TimeToCraft() const {
    const bool workshop = _type == eCraftingType::Items;
    const float speed = workshop ? _effects->WorkshopSpeedBoost : _effects->RefinerySpeedBoost;
    const float gear = _gear ? (workshop ? _gear->BoostWorkshopTime() : _gear->BoostRefineryTime()) : 1.f;
    const float sky = _observatory ? _observatory->GetMultiplierForResource(_config.Output.ResourceType) : 1.f;
    // With upgrade 0.8, gear 0.9 and observatory 0.5, the divisor is 0.2 + 1 + 0.1 + 0.5 = 1.8, so
    // 90 seconds become 50.
    const float time = _config.ProcessingTime / ((1.f - speed) + 1.f + (1.f - gear) + (1.f - sky));
    return time <= 0.f ? kShortestCraftTime : time;
}

}  // namespace campfire

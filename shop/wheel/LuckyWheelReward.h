#pragma once

#include "base/enums/eLootBoxType.h"
#include "base/enums/eStorageItem.h"
#include "config/eRewardClass.h"

namespace campfire {

// One slot of the wheel as built for a spin.
struct LuckyWheelReward {
    eRewardClass RewardClass = eRewardClass::Undefined;
    eStorageItem StorageItem = eStorageItem::Undefined;
    eLootBoxType LootBoxType = eLootBoxType::Daily;
    double Amount = 0.0;
    float Chance = 0.f;
};

}  // namespace campfire

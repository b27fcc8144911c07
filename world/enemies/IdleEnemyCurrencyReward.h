#pragma once

#include "base/enums/eStorageItem.h"

namespace campfire {

// Coins, gems or another currency a defeated enemy pays.
struct IdleEnemyCurrencyReward {
    eStorageItem Type = eStorageItem::Undefined;
    double Count = 0.0;
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "world/enemies/IdleEnemyCurrencyReward.h"
#include "world/enemies/IdleEnemyResourceReward.h"
#include "world/enemies/eIdleEnemyRewardType.h"

namespace campfire {

// The reward the enemy reward task hands out; a new one holds an empty record of each kind.
struct IdleEnemyReward {
    std::int32_t UpgradesCount = 0;
    eIdleEnemyRewardType Type = eIdleEnemyRewardType::Currency;
    IdleEnemyCurrencyReward CurrencyReward;
    IdleEnemyResourceReward ResourceReward;
};

}  // namespace campfire

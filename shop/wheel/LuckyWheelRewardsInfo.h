#pragma once

#include <cstddef>
#include <vector>

#include "shop/wheel/LuckyWheelReward.h"

namespace campfire {

// The wheel's slots in configuration order and the one the next spin lands on.
struct LuckyWheelRewardsInfo {
    std::vector<LuckyWheelReward> Rewards;
    std::size_t SelectedIndex = 0;

    const LuckyWheelReward* Selected() const { return SelectedIndex < Rewards.size() ? &Rewards[SelectedIndex] : nullptr; }
};

}  // namespace campfire

#pragma once

#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/LuckyWheelCommon.h"
#include "config/LuckyWheelRewardInfo.h"

namespace campfire {

// The "RewardedLuckyWheel" document (its first record): the stock, the timers and the slots.
// "RewardData" is not read: the wheel has no use for it.
struct RewardedLuckyWheelJson {
    static constexpr std::string_view kCustomName = "RewardedLuckyWheel";

    LuckyWheelCommon Common;
    std::vector<LuckyWheelRewardInfo> Rewards;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Common", Common);
        r.Read("Rewards", Rewards);
    }
};

}  // namespace campfire

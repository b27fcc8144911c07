#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/BasePlayerStatData.h"
#include "config/BossRewradInfo.h"
#include "config/ItemSellInfo.h"
#include "config/PlayerLevelupData.h"

namespace campfire {

// The "PickaxeCommon" document: the expedition hero's stats and levels, the price of sold loot
// and the coins of a beaten boss.
struct PickaxeCommonJson {
    static constexpr std::string_view kCustomName = "PickaxeCommon";

    std::int32_t PlayerMaxLevel = 0;  // not in the document: the largest level of PlayerLevelups
    std::vector<BasePlayerStatData> BasePlayerStat;
    std::vector<PlayerLevelupData> PlayerLevelups;
    ItemSellInfo ItemSell;
    BossRewradInfo BossSoftReward;

    void ReadFields(JsonFieldReader& r) {
        r.Read("BasePlayerStat", BasePlayerStat);
        r.Read("PlayerLevelups", PlayerLevelups);
        r.Read("ItemSell", ItemSell);
        r.Read("BossSoftReward", BossSoftReward);
        PlayerMaxLevel = 0;
        for (const auto& l : PlayerLevelups) PlayerMaxLevel = std::max(PlayerMaxLevel, l.Level);
    }
};

}  // namespace campfire

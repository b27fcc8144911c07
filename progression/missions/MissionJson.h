#pragma once

#include <cstdint>
#include <string_view>

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"
#include "config/eCraftUpgradeType.h"
#include "progression/missions/MissionRewardJson.h"
#include "progression/missions/eMissionType.h"

namespace campfire {

// One mission of a map's list ("MissionsList_<map id>"); ids run 0, 1, 2, ... in list order.
struct MissionJson {
    static constexpr std::string_view kCustomName = "MissionsList_";

    std::int32_t Id = 0;
    eMissionType MissionType = eMissionType::CollectCoins;
    float Parameter = 0;    // the target of counting kinds
    std::int32_t TargetID = 0;  // slot, survivor, objective or upgrade level, by kind
    eResourceItem ResourceType = eResourceItem::Undefined;
    eCraftUpgradeType CraftUpgradeType{};
    MissionRewardJson Reward;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("MissionType", MissionType);
        r.Read("Parameter", Parameter);
        r.Read("TargetID", TargetID);
        r.Read("ResourceType", ResourceType);
        r.Read("CraftUpgradeType", CraftUpgradeType);
        r.Read("Reward", Reward);
    }
};

}  // namespace campfire

#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "progression/missions/eMissionIconType.h"
#include "progression/missions/eMissionType.h"

namespace campfire {

// How one kind of mission reads on the mission item.
struct MissionConfig {
    eMissionType MissionType = eMissionType::CollectCoins;
    std::string Description;  // {0}, {1} filled by the kind
    eMissionIconType IconType = eMissionIconType::Base;
    std::string Icon;
    bool DisableFocusTarget = false;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MissionType", MissionType);
        r.Read("Description", Description);
        r.Read("IconType", IconType);
        r.Read("Icon", Icon);
        r.Read("DisableFocusTarget", DisableFocusTarget);
    }
};

}  // namespace campfire

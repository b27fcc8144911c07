#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "config/eSurvivorAbility.h"

namespace campfire {

// How one survivor ability is shown: its name and icon.
struct AbilityConfig {
    eSurvivorAbility AbilityType = eSurvivorAbility::ProcessingTime;
    std::string AbilityName;
    std::string AbilityIcon;  // sprite name

    void ReadFields(JsonFieldReader& r) {
        r.Read("AbilityType", AbilityType);
        r.Read("AbilityName", AbilityName);
        r.Read("AbilityIcon", AbilityIcon);
    }
};

}  // namespace campfire

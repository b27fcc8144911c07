#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "config/eCraftUpgradeType.h"

namespace campfire {

// The look and the flags of one kind of craft upgrade. OneTimeEffect kinds are not applied
// again at start (raising the campfire twice, for one).
struct CraftUpgradeData {
    eCraftUpgradeType Type = eCraftUpgradeType::Campfire;
    std::string Icon;
    std::string Name;
    std::string Description;
    bool UseParameterInDescription = false;
    bool OneTimeEffect = false;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Icon", Icon);
        r.Read("Name", Name);
        r.Read("Description", Description);
        r.Read("UseParameterInDescription", UseParameterInDescription);
        r.Read("OneTimeEffect", OneTimeEffect);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>
#include <string_view>

#include "base/json/JsonFieldReader.h"
#include "config/PickUpgradeInfo.h"

namespace campfire {

// The "PickaxePickUpgrades" document: the upgrade that starts from each pickaxe level.
struct PickaxePickUpgradesJson {
    static constexpr std::string_view kCustomName = "PickaxePickUpgrades";

    std::int32_t PickaxeLevel = 0;
    PickUpgradeInfo Upgrade;

    void ReadFields(JsonFieldReader& r) {
        r.Read("PickaxeLevel", PickaxeLevel);
        r.Read("Upgrade", Upgrade);
    }
};

}  // namespace campfire

#pragma once

#include <string_view>
#include <vector>

#include "base/enums/ePickaxeRarity.h"
#include "base/json/JsonFieldReader.h"
#include "config/PickaxeBonusInfo.h"

namespace campfire {

// The "PickaxeLootBase" document: the base stats of looted gear, one record per rarity.
struct PickaxeLootBaseJson {
    static constexpr std::string_view kCustomName = "PickaxeLootBase";

    ePickaxeRarity Rarity = ePickaxeRarity::Undefined;
    std::vector<PickaxeBonusInfo> Bonus;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Rarity", Rarity);
        r.Read("Bonus", Bonus);
    }
};

}  // namespace campfire

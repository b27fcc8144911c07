#pragma once

#include <string_view>
#include <vector>

#include "base/enums/ePickaxeRarity.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The "PickaxePickDropChances" document: the drop weight of a rarity by pickaxe level (the index
// is the level; the last element serves every higher one).
struct PickaxePickDropChancesJson {
    static constexpr std::string_view kCustomName = "PickaxePickDropChances";

    ePickaxeRarity Rarity = ePickaxeRarity::Undefined;
    std::vector<float> DropChanceAtLevel;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Rarity", Rarity);
        r.Read("DropChanceAtLevel", DropChanceAtLevel);
    }
};

}  // namespace campfire

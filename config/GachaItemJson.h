#pragma once

#include <string>
#include <string_view>

#include "base/enums/eGachaItemRarity.h"
#include "base/enums/eGachaItemType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The "GachaItems" document: one record per kind of gacha gear.
struct GachaItemJson {
    static constexpr std::string_view kCustomName = "GachaItems";

    std::string Id;
    std::string Name;  // shown upper-cased
    eGachaItemType Type = eGachaItemType::Head;
    eGachaItemRarity Rarity = eGachaItemRarity::Common;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Name", Name);
        r.Read("Type", Type);
        r.Read("Rarity", Rarity);
    }
};

}  // namespace campfire

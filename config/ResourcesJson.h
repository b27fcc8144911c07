#pragma once

#include <cstdint>
#include <string_view>

#include "config/eResourceSubtype.h"
#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// One resource of the "Resources" document: its subtype and the base price of one unit.
struct ResourcesJson {
    static constexpr std::string_view kCustomName = "Resources";

    eResourceSubtype ResourceSubtype = eResourceSubtype::Raw;
    eResourceItem ResourceType = eResourceItem::Undefined;
    std::int32_t SellPrice = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ResourceSubtype", ResourceSubtype);
        r.Read("ResourceType", ResourceType);
        r.Read("SellPrice", SellPrice);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// A resource and a count: what one craft takes or yields.
struct CraftResourceData {
    eResourceItem ResourceType = eResourceItem::Undefined;
    std::int32_t Count = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ResourceType", ResourceType);
        r.Read("Count", Count);
    }
};

}  // namespace campfire

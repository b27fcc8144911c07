#pragma once

#include <cstdint>

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// A resource and an amount, as requirements and rewards write them.
struct ResourceJson {
    eResourceItem Type = eResourceItem::Undefined;
    std::int32_t Count = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Count", Count);
    }
};

}  // namespace campfire

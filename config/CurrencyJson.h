#pragma once

#include <cstdint>

#include "base/enums/eStorageItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// A currency and an amount, as rewards and requirements write them.
struct CurrencyJson {
    eStorageItem Type = eStorageItem::Undefined;
    std::int32_t Count = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Count", Count);
    }
};

}  // namespace campfire

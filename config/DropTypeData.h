#pragma once

#include "base/enums/ePickaxeItemType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How often looted gear is of a slot type.
struct DropTypeData {
    ePickaxeItemType Type = ePickaxeItemType::Undefined;
    float Weight = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Weight", Weight);
    }
};

}  // namespace campfire

#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "units/objects/UnitObjectAsset.h"

namespace campfire {

// The projectile template each ranged weapon fires.
struct UnitObjectProjectile {
    std::vector<UnitObjectAsset> Items;

    void ReadFields(JsonFieldReader& r) { r.Read("Items", Items); }
    // The first entry's template for `key`; null when none.
    const std::string* GetObject(eUnitObject key) const {
        for (const auto& item : Items)
            if (item.Type == key) return &item.Obj;
        return nullptr;
    }
};

}  // namespace campfire

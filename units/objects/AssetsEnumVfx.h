#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "units/objects/UnitObjectAsset.h"

namespace campfire {

// Self-destroying effect templates by unit object (a shot's hit).
struct AssetsEnumVfx {
    std::vector<UnitObjectAsset> Items;

    void ReadFields(JsonFieldReader& r) { r.Read("Items", Items); }
    // The first item's template for `key`; null when none.
    const std::string* GetObject(eUnitObject key) const {
        for (const auto& item : Items)
            if (item.Type == key) return &item.Obj;
        return nullptr;
    }
};

}  // namespace campfire

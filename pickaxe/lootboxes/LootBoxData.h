#pragma once

#include <string>

#include "base/enums/eLootBoxType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The 3D model a kind of box opens with.
struct LootBoxData {
    eLootBoxType Type = eLootBoxType::Pickaxe;
    std::string RenderTemplate;  // under "Templates"

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("RenderTemplate", RenderTemplate);
    }
};

}  // namespace campfire

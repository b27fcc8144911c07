#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The enemy templates that may appear in one zone.
struct EnemyAssets {
    std::int32_t ZoneID = 0;
    std::vector<std::string> Units;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ZoneID", ZoneID);
        r.Read("Units", Units);
    }
};

}  // namespace campfire

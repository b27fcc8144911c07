#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/EnemiesInfo.h"

namespace campfire {

// One record of the "PickaxeEnemies" document: the bosses of one expedition location, in fight
// order. The records in document order, and their bosses, make one sequence of fights.
struct PickaxeEnemiesJson {
    static constexpr std::string_view kCustomName = "PickaxeEnemies";

    std::int32_t MapID = 0;  // the location (ePickaxeLocations)
    std::int32_t MapIndex = 0;
    std::vector<EnemiesInfo> Enemies;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MapID", MapID);
        r.Read("MapIndex", MapIndex);
        r.Read("Enemies", Enemies);
    }
};

}  // namespace campfire

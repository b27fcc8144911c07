#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One zone of a region; zone 0 is the campfire zone, the others open through objectives.
struct MapZoneJson {
    std::int32_t Index = 0;
    std::int32_t EnemiesCount = 0;           // most enemies alive at once
    std::int32_t DepositEnemiesTrigger = 0;  // an enemy on every N-th deposit trigger; 0 never
    std::int32_t DepositTipsMax = 0;         // most deposit tips shown at once

    void ReadFields(JsonFieldReader& r) {
        r.Read("Index", Index);
        r.Read("EnemiesCount", EnemiesCount);
        r.Read("DepositEnemiesTrigger", DepositEnemiesTrigger);
        r.Read("DepositTipsMax", DepositTipsMax);
    }
};

}  // namespace campfire

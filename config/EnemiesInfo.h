#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"
#include "config/StatsData.h"

namespace campfire {

// One boss of the expedition: its place in its group, the wait after losing to it, its stats.
struct EnemiesInfo {
    std::int32_t EnemyIndex = 0;
    float DefeatCooldown = 0.f;  // seconds
    StatsData Stats;

    void ReadFields(JsonFieldReader& r) {
        r.Read("EnemyIndex", EnemyIndex);
        r.Read("DefeatCooldown", DefeatCooldown);
        r.Read("Stats", Stats);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// A hero level of the expedition and the loot runs that reach it from the level before.
struct PlayerLevelupData {
    std::int32_t Level = 0;
    std::int32_t Triggers = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Level", Level);
        r.Read("Triggers", Triggers);
    }
};

}  // namespace campfire

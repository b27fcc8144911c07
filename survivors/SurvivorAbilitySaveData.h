#pragma once

#include <cstdint>

#include "config/eSurvivorAbility.h"

namespace campfire {

// One ability of a survivor as saved.
struct SurvivorAbilitySaveData {
    eSurvivorAbility Type = eSurvivorAbility::ProcessingTime;
    std::int32_t Level = 1;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Level", Level);
    }
};

}  // namespace campfire

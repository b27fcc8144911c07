#pragma once

#include <cstdint>

#include "survivors/eSurvivorState.h"

namespace campfire {

// One castaway: saved as it is.
struct Survivor {
    std::int32_t Id = 0;
    std::int32_t Level = 1;
    eSurvivorState State = eSurvivorState::Locked;
    // Unlocked by the campfire's light and waiting for its unlock dialog before it spawns.
    bool SpawnLocked = false;
    bool UnlockedByCampfire = false;

    template <class V>
    void Visit(V& v) {
        v("id", Id);
        v("lvl", Level);
        v("state", State);
        v("spawn", SpawnLocked);
        v("byfire", UnlockedByCampfire);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

struct MapSlimesModelSave : ASaveData {
    std::int32_t WaveIdx = 0;
    bool ClaimedReward = false;
    // Seconds waited towards each wave, by wave index.
    std::vector<double> Timings;
    // A wave attack is running.
    bool Attack = false;

    template <class V>
    void Visit(V& v) {
        v("idx", WaveIdx);
        v("reward", ClaimedReward);
        v("time", Timings);
        v("attack", Attack);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

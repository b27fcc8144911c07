#pragma once

#include <cstdint>

namespace campfire {

// One stat a piece of expedition gear gives.
class PickaxeItemStat {
public:
    std::int32_t Stat = 0;  // eUnitStats
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Stat", Stat);
        v("Value", Value);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"

namespace campfire {

// A building's level and the seconds left of its running upgrade (0: none runs).
class TimedUpgradeSave : public ASaveData {
public:
    std::int32_t Level = 1;
    float UpgradeTimeLeft = 0.f;

    template <class V>
    void Visit(V& v) {
        v("lvl", Level);
        v("timer", UpgradeTimeLeft);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"

namespace campfire {

class RewardedLuckyWheelModelSave : public ASaveData {
public:
    std::int32_t SpinsLeft = 0;
    float SpinsCooldown = 0.f;      // until the ad-spin timer adds a spin; 0 while it is idle
    float FreeCooldownTimer = 0.f;  // until the free timer adds a spin and frees the next one

    template <class V>
    void Visit(V& v) {
        v("rvspin", SpinsLeft);
        v("rvcd", SpinsCooldown);
        v("freecd", FreeCooldownTimer);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

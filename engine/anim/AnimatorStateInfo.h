#pragma once

#include <cstdint>

namespace engine::anim {

// What a state machine behaviour learns of the state it is called for.
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0.f;  // loops completed plus the fraction of the current loop
    float length = 0.f;          // seconds of one loop
    float speed = 1.f;
    bool loop = false;
};

}  // namespace engine::anim

#pragma once

#include <cstdint>

namespace campfire {

// Animation events a unit's animation states raise for the game logic.
enum class eAnimationTrigger : std::int32_t {
    Undefined = 0,
    Hit = 1,
    Die = 2,
    RageExit = 3,
    SequenceExit = 4,
    JumpStart = 5,
    GenericTrigger = 6,
    FakeHit = 7,
    LoadStart = 8,
    LoadEnd = 9,
};

}  // namespace campfire

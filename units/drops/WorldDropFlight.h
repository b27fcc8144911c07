#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/routines/Routine.h"

namespace engine {
class Component;
}

namespace campfire {

class Unit;

// The road of a world drop: it jumps out of its owner to a spot beside it, rests, then flies
// into whoever last beat the owner (the owner itself when nobody did).
class WorldDropFlight {
public:
    WorldDropFlight() = delete;

    static constexpr float kJumpPower = 2.f;
    static constexpr int kJumps = 2;
    static constexpr float kJumpTime = 1.25f;
    static constexpr float kRestTime = 0.33f;
    static constexpr float kFlyTime = 0.33f;

    // The receiver is read again each frame: the units model clears a leaving attacker, so
    // the drop then heads for the owner instead of a unit that is gone.
    static engine::Routine Run(engine::Component& drop, Unit* owner, glm::vec3 offset, float delay, std::function<void()> callback);
    static glm::vec3 ReceiverPosition(Unit* owner);
    // Starts (or restarts) the flight as a routine of `drop` kept in `routine`, which is
    // cleared before the callback runs.
    static void Launch(engine::Component& drop, engine::RoutineHandle& routine, Unit* owner, glm::vec3 offset, float delay,
                       std::function<void()> callback);
};

}  // namespace campfire

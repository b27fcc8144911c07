#pragma once

#include <glm/vec3.hpp>

#include "engine/bt/TaskStatus.h"

namespace campfire {

class IUnitData;

// The walk the move tasks share: a navigation walk at the plain speed, playing Walk, and its
// end once the movement module stops.
class UnitWalks {
public:
    static constexpr float kArrived = 0.05f;
    // Running when the walk started; Failure (nothing moves) when the unit has no movement or
    // the mesh no path.
    static engine::bt::TaskStatus Start(IUnitData& data, const glm::vec3& target);
    // Success, back to idle, once the unit no longer moves.
    static engine::bt::TaskStatus Poll(IUnitData& data);
    static void SetIdle(IUnitData& data);
};

}  // namespace campfire

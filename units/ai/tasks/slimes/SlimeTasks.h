#pragma once

#include <glm/vec3.hpp>

#include "config/eSlimeType.h"
#include "units/ai/AUnitAction.h"

namespace campfire {

class InteractionPoints;
class MapFacility;

// What the slime tasks share: the campfire, its stand points and the slime's kind.
class SlimeTasks {
public:
    SlimeTasks() = delete;

    static MapFacility* Campfire(IUnitData& data);
    // The campfire's stand points; null when it has none.
    static InteractionPoints* CampfirePoints(IUnitData& data);
    static bool IsFlying(IUnitData& data);
    // Running while the unit still moves; then idle and Success.
    static engine::bt::TaskStatus PollMove(IUnitData& data);
};

}  // namespace campfire

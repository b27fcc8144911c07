#pragma once

#include <span>

#include "units/animation/eAnimState.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

// What the animation states declare (their annotations, beside eAnimState): the unit objects a
// unit shows while it plays a state, and how long a multi-stage state wants after its last loop.
class AnimStateLinks {
public:
    static std::span<const eUnitObject> LinkedObjects(eAnimState state);
    static float EndDelay(eAnimState state);
};

}  // namespace campfire

#pragma once

#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {

// The modules a unit's parts reach through it.
struct UnitControllers {
    explicit UnitControllers(engine::Transform& transform) : Move(transform) {}

    UnitStats Stats;
    UnitMove Move;
};

}  // namespace campfire

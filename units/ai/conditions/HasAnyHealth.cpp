/*
 * Reads the health anew at each update; a missing unit, module set or stats counts as failure, not
 * as an error.
 */
#include "units/ai/conditions/HasAnyHealth.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace campfire {

engine::bt::TaskStatus HasAnyHealth::OnUpdate() {
    const UnitControllers* modules = Controllers();
    const bool holds = modules && modules->Stats && modules->Stats->HpCurrent() > 0.f;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

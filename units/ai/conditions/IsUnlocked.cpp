/*
 * Passes on the info module's own answer without looking at health; with no unit or no info module
 * it fails.
 */
#include "units/ai/conditions/IsUnlocked.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"

namespace campfire {

engine::bt::TaskStatus IsUnlocked::OnUpdate() {
    const UnitControllers* modules = Controllers();
    const bool holds = modules && modules->Info && modules->Info->IsAlive();
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

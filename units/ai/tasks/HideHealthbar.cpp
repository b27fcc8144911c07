/*
 * Asks the healthbar module to hide and succeeds at once, even when the unit has no such module.
 */
#include "units/ai/tasks/HideHealthbar.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitHealthbar.h"

namespace campfire {

engine::bt::TaskStatus HideHealthbar::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Healthbar) modules->Healthbar->HideHealth();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Asks the healthbar module to show and succeeds at once, even when the unit has no such module.
 */
#include "units/ai/tasks/ShowHealthbar.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitHealthbar.h"

namespace campfire {

engine::bt::TaskStatus ShowHealthbar::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Healthbar) modules->Healthbar->ShowHealth();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

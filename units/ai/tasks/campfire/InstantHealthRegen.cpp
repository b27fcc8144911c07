/*
 * Heals through the unit's stats and hides the bar in a single update; a missing module is skipped
 * and the task still succeeds.
 */
#include "units/ai/tasks/campfire/InstantHealthRegen.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"

namespace campfire {

engine::bt::TaskStatus InstantHealthRegen::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Stats) modules->Stats->FullHealUnit();
    if (modules && modules->Healthbar) modules->Healthbar->HideHealth();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

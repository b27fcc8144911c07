/*
 * Turns the above-zero test around, so missing stats give success here where HasAnyHealth fails:
 * exactly one of the two holds.
 */
#include "units/ai/conditions/HasNoHealth.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace campfire {

engine::bt::TaskStatus HasNoHealth::OnUpdate() {
    const UnitControllers* modules = Controllers();
    const bool any = modules && modules->Stats && modules->Stats->HpCurrent() > 0.f;
    return any ? engine::bt::TaskStatus::Failure : engine::bt::TaskStatus::Success;
}

}  // namespace campfire

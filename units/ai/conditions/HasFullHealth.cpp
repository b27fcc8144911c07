/*
 * Tests with a negated less-than, so 100 of 100 and 0 of 0 pass, while 99 of 100 or missing stats
 * fail.
 */
#include "units/ai/conditions/HasFullHealth.h"

#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace campfire {

engine::bt::TaskStatus HasFullHealth::OnUpdate() {
    const UnitControllers* modules = Controllers();
    const bool holds = modules && modules->Stats && !(modules->Stats->HpCurrent() < modules->Stats->HpMax());
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

/*
 * Leaves the animation alone and succeeds even when there is no unit.
 */
#include "units/ai/tasks/battle/SelfDestroyNoAnim.h"

#include "units/core/Unit.h"

namespace campfire {

engine::bt::TaskStatus SelfDestroyNoAnim::OnUpdate() {
    if (Unit* unit = GetUnit()) unit->KillUnit();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

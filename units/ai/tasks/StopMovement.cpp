/*
 * Stops the movement module, then sets the idle animation; a missing module skips its own step and
 * the task still succeeds.
 */
#include "units/ai/tasks/StopMovement.h"

#include "units/ai/tasks/UnitWalks.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"

namespace campfire {

engine::bt::TaskStatus StopMovement::OnUpdate() {
    if (UnitControllers* modules = Controllers(); modules && modules->Move) modules->Move->StopAllMovement(true);
    UnitWalks::SetIdle(*this);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Disposes of the carried load once, when the task starts, and adds nothing to the resources
 * model; the update succeeds even when there was no Resources module.
 */
#include "units/ai/tasks/gathering/ThrowAwayResources.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitControllers.h"
#include "units/resources/UnitResources.h"

namespace campfire {

using engine::bt::TaskStatus;

void ThrowAwayResources::OnStart() {
    if (UnitControllers* modules = Controllers(); modules && modules->Resources) modules->Resources->DisposeResources();
}

TaskStatus ThrowAwayResources::OnUpdate() {
    return TaskStatus::Success;
}

}  // namespace campfire

/*
 * Resolves the campfire zone and stores it in the unit's variables, the same lookup that
 * RestoreHealth compares with the target before it heals.
 */
#include "units/ai/tasks/campfire/GetHealthStation.h"

#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/campfire/FacilityTarget.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus GetHealthStation::OnUpdate() {
    UnitAiVariables* vars = Variables();
    const UnitAiContext* context = Context();
    IInteractable* target = context ? FacilityTarget::Find(context->MapFacilitiesModel, eFacilityType::CampfireZone) : nullptr;
    // A failure leaves the previous target in place.
    if (!vars || !target) return engine::bt::TaskStatus::Failure;
    vars->TargetInteractable = target;
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

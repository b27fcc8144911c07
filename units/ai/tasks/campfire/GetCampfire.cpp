/*
 * Looks the campfire up anew on each update and writes it to the unit's shared variables,
 * finishing in that same update.
 */
#include "units/ai/tasks/campfire/GetCampfire.h"

#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/campfire/FacilityTarget.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus GetCampfire::OnUpdate() {
    UnitAiVariables* vars = Variables();
    const UnitAiContext* context = Context();
    IInteractable* target = context ? FacilityTarget::Find(context->MapFacilitiesModel, eFacilityType::CampFire) : nullptr;
    // A failure leaves the previous target in place.
    if (!vars || !target) return engine::bt::TaskStatus::Failure;
    vars->TargetInteractable = target;
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

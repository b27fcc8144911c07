/*
 * Looks the storage zone up on each update and makes its view the unit's target, in the same slot
 * that FindStorage fills.
 */
#include "units/ai/tasks/gathering/GetStorageZone.h"

#include "config/eFacilityType.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/StorageZoneFacility.h"

namespace campfire {

using engine::bt::TaskStatus;

TaskStatus GetStorageZone::OnUpdate() {
    UnitAiContext* context = Context();
    UnitAiVariables* vars = Variables();
    MapFacility* zone = context && context->MapFacilitiesModel ? context->MapFacilitiesModel->GetFacility(eFacilityType::StorageZone) : nullptr;
    auto* view = zone ? dynamic_cast<StorageZoneFacility*>(zone->View()) : nullptr;
    // A failure leaves the earlier target in place, so the returned status is the only sign that
    // the unit is not headed for the zone.
    if (!vars || !view) return TaskStatus::Failure;
    vars->TargetInteractable = view;
    return TaskStatus::Success;
}

}  // namespace campfire

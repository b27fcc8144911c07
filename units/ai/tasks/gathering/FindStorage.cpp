/*
 * Looks the storage building up in the facilities model once, when the task starts, and leaves its
 * view in the unit's variables as the target; the update only repeats that verdict. Later tasks
 * read the target back through GatheringTargets::StorageView.
 */
#include "units/ai/tasks/gathering/FindStorage.h"

#include "config/eFacilityType.h"
#include "engine/log/Log.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/StorageFacility.h"

namespace campfire {

using engine::bt::TaskStatus;

void FindStorage::OnStart() {
    _status = TaskStatus::Failure;
    UnitAiContext* context = Context();
    UnitAiVariables* vars = Variables();
    MapFacility* storage = context && context->MapFacilitiesModel ? context->MapFacilitiesModel->GetFacility(eFacilityType::Storage) : nullptr;
    // A facility record whose view is absent or of another type counts as no storage.
    auto* view = storage ? dynamic_cast<StorageFacility*>(storage->View()) : nullptr;
    if (!vars) return;
    if (!view) {
        // Once per unit, whichever of its tree's nodes asks: a survivor keeps asking while it waits.
        if (!vars->StorageMissingTold) engine::log::Warning("UNITS :: no storage on the map: the haul waits");
        vars->StorageMissingTold = true;
        return;
    }
    // Finding the building re-arms the warning, so a storage that goes missing later is logged
    // again.
    vars->StorageMissingTold = false;
    vars->TargetInteractable = view;
    _status = TaskStatus::Success;
}

TaskStatus FindStorage::OnUpdate() {
    return _status;
}

}  // namespace campfire

/*
 * Looks the survivor up by id on each call and caches nothing, so a unit without a model answers
 * not alive, Locked and Undefined; an unknown id gives the last two.
 */
#include "survivors/UnitInfoSurvivor.h"

#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

bool UnitInfoSurvivor::IsAlive() const { return _survivors && _survivors->IsSurvivorAlive(_survivorId); }

eState UnitInfoSurvivor::UnitState() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(_survivorId) : nullptr;
    return survivor ? survivor->State() : eState::Locked;
}

eResourceItem UnitInfoSurvivor::AssignedResource() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(_survivorId) : nullptr;
    return survivor ? survivor->AssignedResource() : eResourceItem::Undefined;
}

}  // namespace campfire

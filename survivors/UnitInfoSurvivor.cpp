#include "survivors/SurvivorUnitInfo.h"

#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

bool SurvivorUnitInfo::IsAlive() const { return _survivors && _survivors->IsSurvivorAlive(_survivorId); }

eState SurvivorUnitInfo::UnitState() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(_survivorId) : nullptr;
    return survivor ? survivor->State() : eState::Locked;
}

eResourceItem SurvivorUnitInfo::AssignedResource() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(_survivorId) : nullptr;
    return survivor ? survivor->AssignedResource() : eResourceItem::Undefined;
}

}  // namespace campfire

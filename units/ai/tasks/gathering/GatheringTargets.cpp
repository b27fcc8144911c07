/*
 * Reads the unit's variables and modules for the gathering tasks, so that they need not repeat the
 * null checks. The target is one shared slot, TargetInteractable, filled by tasks such as
 * FindStorage; the view readers cast it to the type the caller needs and give null when it holds
 * another kind. The module readers fall back to Undefined or zero, so a caller can't tell an
 * absent module from an empty one.
 */
#include "units/ai/tasks/gathering/GatheringTargets.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "units/ai/IUnitData.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/resources/UnitResources.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MobileResourceDeposit.h"
#include "world/facilities/StorageFacility.h"

namespace campfire {

BasicResourceDeposit* GatheringTargets::DepositView(const IUnitData& data) {
    UnitAiVariables* vars = data.Variables();
    return vars ? dynamic_cast<BasicResourceDeposit*>(vars->TargetInteractable) : nullptr;
}

MobileResourceDeposit* GatheringTargets::MobileDeposit(const IUnitData& data) {
    UnitAiVariables* vars = data.Variables();
    return vars ? dynamic_cast<MobileResourceDeposit*>(vars->TargetInteractable) : nullptr;
}

StorageFacility* GatheringTargets::StorageView(const IUnitData& data) {
    UnitAiVariables* vars = data.Variables();
    return vars ? dynamic_cast<StorageFacility*>(vars->TargetInteractable) : nullptr;
}

eResourceItem GatheringTargets::AssignedResource(const IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    return modules && modules->Info ? modules->Info->AssignedResource() : eResourceItem::Undefined;
}

// Without a Stats module a stat reads 0, so HasFreeSpace fails even for an empty-handed unit: 0 >
// 0 is false.
float GatheringTargets::StatCurrent(const IUnitData& data, eUnitStats stat) {
    UnitControllers* modules = data.Controllers();
    return modules && modules->Stats ? modules->Stats->GetStat(stat).Current : 0.f;
}

int GatheringTargets::CarriedCount(const IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    return modules && modules->Resources ? modules->Resources->CollectedResourceCount() : 0;
}

eResourceItem GatheringTargets::CarriedResource(const IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    return modules && modules->Resources ? modules->Resources->CollectedResource() : eResourceItem::Undefined;
}

// Without an owning tree the step is 0, so a countdown fed by it stands still.
float GatheringTargets::DeltaTime(const IUnitData& data) {
    engine::bt::BehaviourTree* owner = data.Owner();
    return owner ? owner->GetRuntime().Time().DeltaTime() : 0.f;
}

// The release must come before the reset, which drops the reference it is called through. With no
// point held, neither step changes anything.
void GatheringTargets::ReleaseHeldPoint(UnitAiVariables& vars) {
    if (vars.TargetInteractionPointData) vars.TargetInteractionPointData->Release();
    vars.TargetInteractionPointData.reset();
}

}  // namespace campfire

/*
 * Binds the gathering task classes to the names under which the task registry knows them. The
 * tasks work together through the unit's variables rather than by calling each other: a find task
 * sets the target, RequestPoint claims a stand point at it, the work tasks act on it and
 * ReleasePoint gives the point back.
 */
#include "units/ai/tasks/gathering/GatheringTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "units/ai/tasks/gathering/CheckCollectedResources.h"
#include "units/ai/tasks/gathering/CheckCorrectAssignment.h"
#include "units/ai/tasks/gathering/CheckDepositAlive.h"
#include "units/ai/tasks/gathering/CleanupVariables.h"
#include "units/ai/tasks/gathering/CollectResource.h"
#include "units/ai/tasks/gathering/FindDeposit.h"
#include "units/ai/tasks/gathering/FindStorage.h"
#include "units/ai/tasks/gathering/GetMobileResourceTransform.h"
#include "units/ai/tasks/gathering/GetRequiredForDepositTool.h"
#include "units/ai/tasks/gathering/GetStorageZone.h"
#include "units/ai/tasks/gathering/HasAssignedPoint.h"
#include "units/ai/tasks/gathering/HasAssignment.h"
#include "units/ai/tasks/gathering/HasCollectedResources.h"
#include "units/ai/tasks/gathering/HasFreeSpace.h"
#include "units/ai/tasks/gathering/HasNoAssignment.h"
#include "units/ai/tasks/gathering/InteractWithResource.h"
#include "units/ai/tasks/gathering/IsMobileResourceDead.h"
#include "units/ai/tasks/gathering/IsNoResourcesOnMap.h"
#include "units/ai/tasks/gathering/IsResourceMobile.h"
#include "units/ai/tasks/gathering/PacifyMobileResource.h"
#include "units/ai/tasks/gathering/ReleasePoint.h"
#include "units/ai/tasks/gathering/RequestPoint.h"
#include "units/ai/tasks/gathering/StoreCollected.h"
#include "units/ai/tasks/gathering/ThrowAwayResources.h"
#include "units/ai/tasks/gathering/WaitForDeposites.h"

namespace campfire {

// Each string equals the name of its class, but the compiler does not tie the two. Renaming a
// class leaves the string as it was, while changing a string breaks any lookup by the old one.
void GatheringTasks::Register(engine::bt::TaskRegistry& t) {
    // _Units/Resources
    t.Register<FindDeposit>("FindDeposit");
    t.Register<CollectResource>("CollectResource");
    t.Register<GetMobileResourceTransform>("GetMobileResourceTransform");
    t.Register<InteractWithResource>("InteractWithResource");
    t.Register<PacifyMobileResource>("PacifyMobileResource");
    t.Register<CheckCorrectAssignment>("CheckCorrectAssignment");
    t.Register<CheckDepositAlive>("CheckDepositAlive");
    t.Register<CheckCollectedResources>("CheckCollectedResources");
    t.Register<HasFreeSpace>("HasFreeSpace");
    t.Register<HasCollectedResources>("HasCollectedResources");
    t.Register<IsNoResourcesOnMap>("IsNoResourcesOnMap");
    // This condition and the next judge the current target, so they fail until a deposit has been
    // made the target.
    t.Register<IsResourceMobile>("IsResourceMobile");
    t.Register<IsMobileResourceDead>("IsMobileResourceDead");
    // _Units/Storage
    t.Register<FindStorage>("FindStorage");
    // Casts the target to the storage building, so FindStorage has to come first and no other task
    // may replace the target in between.
    t.Register<StoreCollected>("StoreCollected");
    // _Units/Interactables
    t.Register<RequestPoint>("RequestPoint");
    // Undoes RequestPoint: one fills the stand point slot, the other releases the point and
    // empties it. HasAssignedPoint reads that same slot.
    t.Register<ReleasePoint>("ReleasePoint");
    // _Units/Facilities
    t.Register<GetStorageZone>("GetStorageZone");
    t.Register<WaitForDeposites>("WaitForDeposites");
    // _Units/Utils
    t.Register<CleanupVariables>("CleanupVariables");
    t.Register<GetRequiredForDepositTool>("GetRequiredForDepositTool");
    t.Register<ThrowAwayResources>("ThrowAwayResources");
    t.Register<HasAssignedPoint>("HasAssignedPoint");
    t.Register<HasAssignment>("HasAssignment");
    t.Register<HasNoAssignment>("HasNoAssignment");
}

}  // namespace campfire

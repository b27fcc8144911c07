/*
 * Holds no state of its own: each function starts from the IUnitData passed in and looks things up
 * again on each call. CampfirePoints builds on Campfire, and a missing link in either chain gives
 * null, so callers have to test the result.
 */
#include "units/ai/tasks/slimes/SlimeTasks.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "units/ai/IUnitData.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/UnitWalks.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

MapFacility* SlimeTasks::Campfire(IUnitData& data) {
    UnitAiContext* context = data.Context();
    return context && context->MapFacilitiesModel ? context->MapFacilitiesModel->GetFacility(eFacilityType::CampFire) : nullptr;
}

InteractionPoints* SlimeTasks::CampfirePoints(IUnitData& data) {
    MapFacility* campfire = Campfire(data);
    engine::Component* view = campfire ? campfire->View() : nullptr;
    return view ? view->Object().GetComponent<InteractionPoints>() : nullptr;
}

bool SlimeTasks::IsFlying(IUnitData& data) {
    Unit* unit = data.GetUnit();
    return unit && unit->UniqID == static_cast<int>(eSlimeType::Angel);
}

// Meant to be polled after a move has been started: a unit without controllers or a mover counts
// as arrived and also gives Success.
engine::bt::TaskStatus SlimeTasks::PollMove(IUnitData& data) {
    UnitControllers* modules = data.Controllers();
    if (modules && modules->Move && modules->Move->IsMoving()) return engine::bt::TaskStatus::Running;
    UnitWalks::SetIdle(data);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Starts its tutorial when a resource-collecting mission is completed. Inject must run before
 * Init, which listens on the signal found there; without the missions model the start check is
 * false.
 */
#include "progression/tutorial/helpers/T2_ResourceSalesHelper.h"

#include "engine/di/Injector.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/CompleteMissionSignal.h"

namespace campfire {

void T2_ResourceSalesHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _signal = injector.TryGet<CompleteMissionSignal>();
    _missions = injector.TryGet<MissionsModel>();
}

void T2_ResourceSalesHelper::Init() {
    if (_signal) _subscription = _signal->AddListener([this](AMission* mission) { TryStartTutorial(mission); });
}

bool T2_ResourceSalesHelper::CanStartTutorial() const {
    const AMission* m = _missions ? _missions->ActiveMission() : nullptr;
    return m && m->MissionType() == eMissionType::CollectResources && m->IsCompleted() && ATutorialHelper::CanStartTutorial();
}

// The signal's mission is only a first filter: CanStartTutorial looks at the active mission, which
// must still be a completed CollectResources one when the signal arrives.
void T2_ResourceSalesHelper::TryStartTutorial(AMission* mission) {
    if (mission && mission->MissionType() == eMissionType::CollectResources && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

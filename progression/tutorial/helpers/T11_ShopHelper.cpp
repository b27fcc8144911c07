/*
 * Starts its tutorial on the signal for a new mission when coins are to be collected. Inject has
 * to run before Init, which listens on the signal found there.
 */
#include "progression/tutorial/helpers/T11_ShopHelper.h"

#include "engine/di/Injector.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/StartNewMissionSignal.h"

namespace campfire {

void T11_ShopHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _signal = injector.TryGet<StartNewMissionSignal>();
    _missions = injector.TryGet<MissionsModel>();
}

void T11_ShopHelper::Init() {
    if (_signal) _subscription = _signal->AddListener([this](AMission* mission) { TryStartTutorial(mission); });
}

bool T11_ShopHelper::CanStartTutorial() const {
    const AMission* m = _missions ? _missions->ActiveMission() : nullptr;
    return m && m->MissionType() == eMissionType::CollectCoins && ATutorialHelper::CanStartTutorial();
}

void T11_ShopHelper::TryStartTutorial(AMission* mission) {
    // A coin mission from the signal starts the tutorial at once, without CanStartTutorial and its
    // base class conditions. For any other mission, or null, the active mission decides.
    if (mission && mission->MissionType() == eMissionType::CollectCoins)
        StartTutorial();
    else if (CanStartTutorial())
        StartTutorial();
}

}  // namespace campfire

/*
 * Starts its tutorial when a mission to buy a campfire upgrade begins. Inject has to run before
 * Init, which listens on the signal found there.
 */
#include "progression/tutorial/helpers/T3_CraftUpgradesHelper.h"

#include "engine/di/Injector.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/StartNewMissionSignal.h"

namespace campfire {

void T3_CraftUpgradesHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _signal = injector.TryGet<StartNewMissionSignal>();
    _missions = injector.TryGet<MissionsModel>();
}

void T3_CraftUpgradesHelper::Init() {
    if (_signal) _subscription = _signal->AddListener([this](AMission* mission) { TryStartTutorial(mission); });
}

bool T3_CraftUpgradesHelper::CanStartTutorial() const {
    const AMission* m = _missions ? _missions->ActiveMission() : nullptr;
    // The mission type is tested before the config's upgrade type is read. A PurchaseCraftUpgrade
    // mission for another upgrade passes the filter in TryStartTutorial but is turned down here.
    return m && m->MissionType() == eMissionType::PurchaseCraftUpgrade && m->Config().CraftUpgradeType == eCraftUpgradeType::Campfire && ATutorialHelper::CanStartTutorial();
}

void T3_CraftUpgradesHelper::TryStartTutorial(AMission* mission) {
    if (mission && mission->MissionType() == eMissionType::PurchaseCraftUpgrade && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

/*
 * Holds the shared start test and start call of the triggered tutorials. The tutorial model is
 * fetched as a required service and the facilities as an optional one, so a missing facilities
 * model does not block a start.
 */
#include "progression/tutorial/ATutorialHelper.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void ATutorialHelper::Inject(engine::di::Injector& injector) {
    _tutorialModel = &injector.Get<TutorialModel>();
    _mapFacilities = injector.TryGet<MapFacilitiesModel>();
}

bool ATutorialHelper::CanStartTutorial() const {
    // Before Inject has run, the answer is no.
    if (!_tutorialModel) return false;
    return !_tutorialModel->IsTutorialCompleted(TutorialType) && !_tutorialModel->IsAnyTutorialRunning() &&
           !(_mapFacilities && _mapFacilities->IsCampfireUpgradeActive());
}

void ATutorialHelper::StartTutorial() {
    if (_tutorialModel) _tutorialModel->StartTutorial(TutorialType);
}

}  // namespace campfire

/*
 * Starts its tutorial when the survivor SurvivorId finishes unlocking on the map. Init subscribes
 * through the model, so Inject has to come first.
 */
#include "progression/tutorial/steps/T10_SlimesHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T10_SlimesHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T10_SlimesHelper::Init() {
    if (!_survivors) return;
    _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) {
        if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
    });
}

// Asks the model for the unlock again, so the answer also holds for a caller that did not come
// through the event.
bool T10_SlimesHelper::CanStartTutorial() const {
    return _survivors && _survivors->IsSurvivorUnlocked(SurvivorId) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire

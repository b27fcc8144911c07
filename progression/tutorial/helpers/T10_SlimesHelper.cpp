/*
 * Starts its tutorial when the survivor with SurvivorId finishes unlocking on the map. Inject must
 * come before Init, which subscribes through the model found there; without that model nothing is
 * subscribed and the start check is false.
 */
#include "progression/tutorial/helpers/T10_SlimesHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T10_SlimesHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T10_SlimesHelper::Init() {
    if (_survivors)
        _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) { TryStartTutorial(survivor); });
}

bool T10_SlimesHelper::CanStartTutorial() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(SurvivorId) : nullptr;
    return survivor && survivor->IsUnlocked() && ATutorialHelper::CanStartTutorial();
}

// Other survivors' unlocks are dropped by id before the full check.
void T10_SlimesHelper::TryStartTutorial(Survivor* survivor) {
    if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

/*
 * Starts its tutorial when the survivor with SurvivorId finishes unlocking on the map. Inject must
 * come before Init, which subscribes through the model found there.
 */
#include "progression/tutorial/helpers/T8_GachaHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T8_GachaHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T8_GachaHelper::Init() {
    if (_survivors)
        _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) { TryStartTutorial(survivor); });
}

// The base class conditions are asked last, only once the survivor exists and is unlocked.
bool T8_GachaHelper::CanStartTutorial() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(SurvivorId) : nullptr;
    return survivor && survivor->IsUnlocked() && ATutorialHelper::CanStartTutorial();
}

void T8_GachaHelper::TryStartTutorial(Survivor* survivor) {
    if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

/*
 * Starts its tutorial when the survivor with SurvivorId finishes unlocking on the map. Inject must
 * come before Init, since Init subscribes only if the model was found.
 */
#include "progression/tutorial/helpers/T7_NextRegionInfoHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T7_NextRegionInfoHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T7_NextRegionInfoHelper::Init() {
    if (_survivors)
        _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) { TryStartTutorial(survivor); });
}

bool T7_NextRegionInfoHelper::CanStartTutorial() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(SurvivorId) : nullptr;
    return survivor && survivor->IsUnlocked() && ATutorialHelper::CanStartTutorial();
}

// With SurvivorId 4, an event for survivor 3 stops at the id test; one for survivor 4 goes on to
// the unlocked state and the base class conditions.
void T7_NextRegionInfoHelper::TryStartTutorial(Survivor* survivor) {
    if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

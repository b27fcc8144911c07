/*
 * Starts its tutorial when the survivor with SurvivorId finishes unlocking on the map and has no
 * work yet. Inject must come before Init, which subscribes through the model found there.
 */
#include "progression/tutorial/helpers/T4_SecondSurvivorHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T4_SecondSurvivorHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T4_SecondSurvivorHelper::Init() {
    if (_survivors)
        _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) { TryStartTutorial(survivor); });
}

// Looks at the survivor's present state, not at the event, so it also answers when asked without
// one. A missing model or survivor gives false.
bool T4_SecondSurvivorHelper::CanStartTutorial() const {
    const Survivor* survivor = _survivors ? _survivors->GetSurvivor(SurvivorId) : nullptr;
    // Its last click is the free survivor's card: with him already at work it could never end.
    return survivor && survivor->IsUnlocked() && !survivor->IsAssigned() && ATutorialHelper::CanStartTutorial();
}

void T4_SecondSurvivorHelper::TryStartTutorial(Survivor* survivor) {
    if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
}

}  // namespace campfire

#include "progression/tutorial/steps/T4_SecondSurvivorHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T4_SecondSurvivorHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T4_SecondSurvivorHelper::Init() {
    if (!_survivors) return;
    _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) {
        if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
    });
}

bool T4_SecondSurvivorHelper::CanStartTutorial() const {
    if (!_survivors || !_survivors->IsSurvivorUnlocked(SurvivorId)) return false;
    // Its last click is the free survivor's card: with him already at work it could never end.
    const Survivor* second = _survivors->GetSurvivor(SurvivorId);
    return second && !second->IsAssigned() && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire

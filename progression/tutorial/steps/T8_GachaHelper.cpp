/*
 * Starts its tutorial when survivor 2 finishes unlocking on the map, through a subscription made
 * in Init and a check that can also be called alone.
 */
#include "progression/tutorial/steps/T8_GachaHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T8_GachaHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T8_GachaHelper::Init() {
    if (!_survivors) return;
    _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) {
        if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
    });
}

// A null model means no start; the base helper's conditions are asked last, after the unlock.
bool T8_GachaHelper::CanStartTutorial() const {
    return _survivors && _survivors->IsSurvivorUnlocked(SurvivorId) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire

/*
 * Starts its tutorial when survivor 4 finishes unlocking on the map. Init subscribes through the
 * model that Inject stores, so Inject comes first.
 */
#include "progression/tutorial/steps/T7_NextRegionInfoHelper.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void T7_NextRegionInfoHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
}

void T7_NextRegionInfoHelper::Init() {
    if (!_survivors) return;
    _subscription = _survivors->OnFinishSurvivorMapUnlock.Subscribe([this](Survivor* survivor) {
        // The event is raised for other survivors too: id 3 fails the comparison with 4 and the
        // subscription stays for the next one.
        if (survivor && survivor->Id() == SurvivorId && CanStartTutorial()) StartTutorial();
    });
}

bool T7_NextRegionInfoHelper::CanStartTutorial() const {
    return _survivors && _survivors->IsSurvivorUnlocked(SurvivorId) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire

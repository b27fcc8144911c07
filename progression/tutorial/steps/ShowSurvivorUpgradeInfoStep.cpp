/*
 * Shows or hides the survivor upgrade info and finishes at once; _utils comes from TryGet here, so
 * Start checks it and finishes even without it.
 */
#include "progression/tutorial/steps/ShowSurvivorUpgradeInfoStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialUtilsModel.h"

namespace campfire {

void ShowSurvivorUpgradeInfoStep::Inject(engine::di::Injector& injector) { _utils = injector.TryGet<TutorialUtilsModel>(); }

void ShowSurvivorUpgradeInfoStep::Start() {
    if (_utils) {
        if (_needShow)
            _utils->ShowSurvivorUpgradeInfo();
        else
            _utils->HideSurvivorUpgradeInfo();
    }
    FinishStep();
}

}  // namespace campfire

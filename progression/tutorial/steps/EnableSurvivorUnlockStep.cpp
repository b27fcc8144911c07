/*
 * Clears the flag that keeps the survivor from being unlocked by animation, then finishes; a
 * missing model or unknown survivor skips the clearing, not the finish.
 */
#include "progression/tutorial/steps/EnableSurvivorUnlockStep.h"

#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void EnableSurvivorUnlockStep::Inject(engine::di::Injector& injector) {
    _survivors = injector.TryGet<SurvivorsModel>();
}

void EnableSurvivorUnlockStep::Start() {
    if (Survivor* survivor = _survivors ? _survivors->GetSurvivor(_survivorId) : nullptr) survivor->SetCantBeUnlockByAnimation(false);
    FinishStep();
}

}  // namespace campfire

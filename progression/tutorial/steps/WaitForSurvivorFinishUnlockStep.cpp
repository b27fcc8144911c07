/*
 * Waits for one survivor's unlock animation to end; with no survivors model it logs a warning and
 * finishes. Only events raised after Start are seen.
 */
#include "progression/tutorial/steps/WaitForSurvivorFinishUnlockStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void WaitForSurvivorFinishUnlockStep::Inject(engine::di::Injector& injector) {
    _survivors = injector.TryGet<SurvivorsModel>();
}

void WaitForSurvivorFinishUnlockStep::Start() {
    if (!_survivors) {
        engine::log::Warning("TUTORIAL :: no survivors to wait for; the step ends");
        FinishStep();
        return;
    }
    _subscription = _survivors->OnSurvivorFinishedUnlockAnimation.Subscribe([this](std::int32_t id) {
        // If _survivorId is 4, an event with id 2 returns here and the subscription stays for the
        // next.
        if (id != _survivorId) return;
        _subscription.Reset();
        FinishStep();
    });
}

void WaitForSurvivorFinishUnlockStep::Dispose() {
    _subscription.Reset();
}

}  // namespace campfire

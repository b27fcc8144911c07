/*
 * Dispatches the unlock signal with the stored tab type and finishes in the same call; without a
 * signal it only finishes.
 */
#include "progression/tutorial/steps/UnlockNavigationButtonStep.h"

#include "engine/di/Injector.h"
#include "ui/navigation/UnlockNavigationBarButtonSignal.h"

namespace campfire {

void UnlockNavigationButtonStep::Inject(engine::di::Injector& injector) { _signal = injector.TryGet<UnlockNavigationBarButtonSignal>(); }

void UnlockNavigationButtonStep::Start() {
    if (_signal) _signal->Dispatch(_type);
    FinishStep();
}

}  // namespace campfire

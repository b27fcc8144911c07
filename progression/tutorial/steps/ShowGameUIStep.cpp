/*
 * Dispatches the HUD's wanted visibility on a signal and finishes at once; a missing signal is
 * skipped.
 */
#include "progression/tutorial/steps/ShowGameUIStep.h"

#include "engine/di/Injector.h"
#include "ui/hiders/ShowGameplayUISignal.h"

namespace campfire {

void ShowGameUIStep::Inject(engine::di::Injector& injector) { _signal = injector.TryGet<ShowGameplayUISignal>(); }

void ShowGameUIStep::Start() {
    if (_signal) _signal->Dispatch(_needShow, _immediate);
    FinishStep();
}

}  // namespace campfire

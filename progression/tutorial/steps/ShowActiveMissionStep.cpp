/*
 * Dispatches the wanted visibility on a signal, leaving the mission item to its listeners, then
 * finishes; a missing signal is skipped.
 */
#include "progression/tutorial/steps/ShowActiveMissionStep.h"

#include "engine/di/Injector.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"

namespace campfire {

void ShowActiveMissionStep::Inject(engine::di::Injector& injector) { _signal = injector.TryGet<ShowActiveMissionItemSignal>(); }

void ShowActiveMissionStep::Start() {
    if (_signal) _signal->Dispatch(_needShow);
    FinishStep();
}

}  // namespace campfire

/*
 * Finishes in Start if the debuff is already active or there is no slimes model, otherwise when
 * the debuff turns on.
 */
#include "progression/tutorial/steps/WaitSlimeFreezeCampfireStep.h"

#include "engine/di/Injector.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

void WaitSlimeFreezeCampfireStep::Inject(engine::di::Injector& injector) { _slimes = injector.TryGet<MapSlimesModel>(); }

void WaitSlimeFreezeCampfireStep::Start() {
    if (!_slimes || _slimes->IsDebuffActive()) {
        FinishStep();
        return;
    }
    _changes = _slimes->OnDebuffStatusChanged.Subscribe([this] {
        // The event does not say which way the status changed, so it is asked here.
        if (!_slimes->IsDebuffActive()) return;
        _changes.Reset();
        FinishStep();
    });
}

void WaitSlimeFreezeCampfireStep::Dispose() {
    _changes.Reset();
}

}  // namespace campfire

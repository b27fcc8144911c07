#include "progression/tutorial/steps/WaitStep.h"

#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"

namespace campfire {

void WaitStep::Inject(engine::di::Injector& injector) { _updates = injector.TryGet<GameUpdateProviderService>(); }

void WaitStep::Start() {
    if (!(_waitTime > 0.f) || !_updates) {
        FinishStep();
        return;
    }
    // Real time: the frames' delta stands still while the game is paused.
    _tick = _updates->EveryFrameUnscaled([this](float) {
        _waited += _updates->RealDeltaTime();
        if (_waited + 1e-6 < _waitTime) return;
        _tick.Reset();
        FinishStep();
    });
}

}  // namespace campfire

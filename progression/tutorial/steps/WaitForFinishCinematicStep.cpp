#include "progression/tutorial/steps/WaitForFinishCinematicStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

void WaitForFinishCinematicStep::Inject(engine::di::Injector& injector) {
    _tutorial = injector.TryGet<TutorialModel>();
}

void WaitForFinishCinematicStep::Start() {
    if (!_tutorial || _tutorial->IsCinematicFinished()) {
        FinishStep();
        return;
    }
    _subscription = _tutorial->OnCinematicFinished.Subscribe([this] {
        _subscription.Reset();
        FinishStep();
    });
}

void WaitForFinishCinematicStep::Dispose() {
    _subscription.Reset();
}

}  // namespace campfire

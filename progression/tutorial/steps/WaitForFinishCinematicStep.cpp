/*
 * Finishes in Start if the cinematic is over or there is no model, otherwise on the model's finish
 * event.
 */
#include "progression/tutorial/steps/WaitForFinishCinematicStep.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

void WaitForFinishCinematicStep::Inject(engine::di::Injector& injector) { _model = injector.TryGet<TutorialModel>(); }

void WaitForFinishCinematicStep::Start() {
    if (!_model || _model->IsCinematicFinished()) {
        FinishStep();
        return;
    }
    _finished = _model->OnCinematicFinished.Subscribe([this] {
        // Dropped before FinishStep, so a repeated event cannot finish the step twice.
        _finished.Reset();
        FinishStep();
    });
}

void WaitForFinishCinematicStep::Dispose() {
    _finished.Reset();
}

}  // namespace campfire

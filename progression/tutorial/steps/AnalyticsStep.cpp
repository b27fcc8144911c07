/*
 * Sends a step index to analytics if it exceeds the last one recorded.
 */
#include "progression/tutorial/steps/AnalyticsStep.h"

#include "core/analytics/AnalyticsModel.h"
#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

void AnalyticsStep::Inject(engine::di::Injector& injector) {
    _analytics = injector.TryGet<AnalyticsModel>();
    _tutorials = &injector.Get<TutorialModel>();
}

void AnalyticsStep::Start() {
    if (_tutorials->IsBiggerThanLastAnalyticsStep(_stepId)) {
        if (_analytics) _analytics->TrackTutorial(_tutorialId, _stepId);
        // Recorded even without an analytics model. After 0 is recorded, a replayed 0 is skipped
        // and 1 passes.
        _tutorials->SetLastAnalyticsStepSend(_stepId);
    }
    FinishStep();
}

}  // namespace campfire

#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class AnalyticsModel;
class TutorialModel;

// Reports the tutorial's step to analytics, once per step index across restarts.
class AnalyticsStep : public ATutorialStep {
public:
    AnalyticsStep(int tutorialId, int stepId) : _tutorialId(tutorialId), _stepId(stepId) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    int _tutorialId, _stepId;
    AnalyticsModel* _analytics = nullptr;
    TutorialModel* _tutorials = nullptr;
};

}  // namespace campfire

/*
 * Runs a tutorial's steps from a queue, one at a time. InitTutorial leads to Start by default,
 * which builds and injects the steps, and each step's callback then returns to CheckNextStep until
 * the queue is empty and completion is raised.
 */
#include "progression/tutorial/ATutorial.h"

#include "progression/tutorial/ATutorialStep.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

ATutorial::~ATutorial() = default;

void ATutorial::InitTutorial(TutorialModel& model) {
    Model = &model;
    StartTutorialAwaiter();
}

bool ATutorial::NoTutorialsRunning() const { return !Model || !Model->IsAnyTutorialRunning(); }

void ATutorial::Start() {
    if (!Model || Model->IsAnyTutorialRunning()) return;
    _steps.clear();
    for (auto& step : Steps())
        if (step) _steps.push_back(std::move(step));
    _currentStepIndex = 0;
    if (InjectionBinder)
        for (auto& step : _steps) step->Inject(*InjectionBinder);
    // The model learns of the tutorial before its first step runs, since a step may finish at
    // once.
    Model->SetActiveTutorial(*this);
    CheckNextStep();
}

void ATutorial::CheckNextStep() {
    if (_currentStep) {
        // Raised while the step is still current. The index counts from 1: three steps report 1, 2
        // and 3.
        OnStepComplete.Raise(*this, _currentStepIndex);
        _doneSteps.push_back(std::move(_currentStep));
    }
    if (!_steps.empty()) {
        ++_currentStepIndex;
        _currentStep = std::move(_steps.front());
        _steps.pop_front();
        // A step that finishes inside its own Start re-enters this method and replaces
        // _currentStep; the reference stays good because done steps are kept.
        ATutorialStep& step = *_currentStep;
        // Only the current step moves the tutorial on: a step that reports twice is heard once.
        step.SetCallback([this, current = &step] {
            if (_currentStep.get() == current) CheckNextStep();
        });
        step.Start();
        return;
    }
    Complete();
}

void ATutorial::Complete() {
    _steps.clear();
    OnTutorialComplete.Raise(*this);
}

void ATutorial::Reset() {
    _steps.clear();
    if (_currentStep) {
        // Its callback no longer leads anywhere.
        _currentStep->SetCallback(nullptr);
        _currentStep->Dispose();
        _doneSteps.push_back(std::move(_currentStep));
    }
    _currentStepIndex = 0;
}

}  // namespace campfire

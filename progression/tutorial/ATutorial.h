#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/enums/eTutorials.h"
#include "engine/core/Event.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ATutorialStep;
class TutorialModel;

// A scripted tutorial: its steps run one after the other, each started when the one before is
// done; the last one's end completes the tutorial.
class ATutorial {
public:
    virtual ~ATutorial();

    engine::Event<ATutorial&> OnTutorialComplete;
    engine::Event<ATutorial&, int> OnStepComplete;

    virtual eTutorials TutorialType() const = 0;
    // The class's id tag: what completions and events carry. Undefined when untagged.
    virtual eTutorials TutorialId() const { return eTutorials::Undefined; }
    virtual bool RequireLockedSaves() const { return true; }
    // A new list of freshly built steps at every call.
    virtual std::vector<std::unique_ptr<ATutorialStep>> Steps() = 0;
    virtual void StartTutorialAwaiter() { Start(); }
    virtual void Dispose() {}

    void Inject(engine::di::Injector& injector) { InjectionBinder = &injector; }
    void InitTutorial(TutorialModel& model);
    bool NoTutorialsRunning() const;

    void Start();
    // Also every step's finish callback.
    void CheckNextStep();
    void Complete();
    // Drops the steps not run yet and disposes the current one.
    void Reset();

    int CurrentStepIndex() const { return _currentStepIndex; }
    ATutorialStep* CurrentStep() const { return _currentStep.get(); }
    std::size_t StepsLeft() const { return _steps.size(); }

    engine::di::Injector* InjectionBinder = nullptr;
    TutorialModel* Model = nullptr;

private:
    std::deque<std::unique_ptr<ATutorialStep>> _steps;
    std::unique_ptr<ATutorialStep> _currentStep;
    // Done steps are not disposed, and a step's callback may still be on the stack when the
    // next one starts: they stay alive with the tutorial.
    std::vector<std::unique_ptr<ATutorialStep>> _doneSteps;
    int _currentStepIndex = 0;
};

// The id tag of a tutorial class (its TutorialType too).
template <eTutorials Id>
class TaggedTutorial : public ATutorial {
public:
    static constexpr eTutorials kTutorialId = Id;
    eTutorials TutorialType() const override { return Id; }
    eTutorials TutorialId() const override { return Id; }
};

}  // namespace campfire

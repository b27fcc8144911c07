/*
 * Puts a narrow face on TutorialModel: queries are passed straight through, and three of the
 * model's events are raised again as this class's own. It keeps no tutorial state, so its answers
 * match the model's at that moment.
 */
#include "progression/tutorial/TutorialProgress.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

// Uses Get, not TryGet: the model is required, and the reference must stay valid for this object's
// lifetime.
TutorialProgress::TutorialProgress(engine::di::Injector& injector) : _tutorials(injector.Get<TutorialModel>()) {
    _started = _tutorials.OnTutorialStarted.Subscribe([this](eTutorials t) { OnTutorialStarted.Raise(t); });
    _completed = _tutorials.OnTutorialCompleted.Subscribe([this](eTutorials t) { OnTutorialCompleted.Raise(t); });
    _cheats = _tutorials.OnCompleteTutorialsByCheats.Subscribe([this] { OnTutorialsCompletedByCheats.Raise(); });
}

bool TutorialProgress::IsTutorialCompleted(eTutorials tutorial) const { return _tutorials.IsTutorialCompleted(tutorial); }

eTutorials TutorialProgress::CurrentTutorialRunning() const { return _tutorials.CurrentTutorialRunning(); }

bool TutorialProgress::IsAnyTutorialRunning() const { return _tutorials.IsAnyTutorialRunning(); }

bool TutorialProgress::IsTutorialActive(eTutorials tutorial) const { return _tutorials.IsTutorialActive(tutorial); }

eTutorials TutorialProgress::GetNextTutorialToStart() const { return _tutorials.GetNextTutorialToStart(); }

bool TutorialProgress::IsSpeedUpPointerShowed() const { return _tutorials.IsSpeedUpPointerShowed(); }

// Sets the flag in the model's cached record; no write to disk is requested here.
void TutorialProgress::SetSpeedUpPointerShowed() { _tutorials.SetSpeedUpPointerShowed(); }

}  // namespace campfire

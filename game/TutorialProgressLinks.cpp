/*
 * Gives the hiders one view of the tutorials: questions go to the tutorial model, and its started
 * and completed events are raised again as this object's own.
 */
#include "game/TutorialProgressLinks.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

TutorialProgressLinks::TutorialProgressLinks(engine::di::Injector& injector) : _tutorials(injector.TryGet<TutorialModel>()) {
    // With no model nothing is subscribed, so neither event is raised from here, and the queries
    // answer false or Undefined.
    if (!_tutorials) return;
    _started = _tutorials->OnTutorialStarted.Subscribe([this](eTutorials t) { OnTutorialStarted.Raise(t); });
    _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) { OnTutorialCompleted.Raise(t); });
}

bool TutorialProgressLinks::IsTutorialCompleted(eTutorials tutorial) const {
    return _tutorials && _tutorials->IsTutorialCompleted(tutorial);
}

eTutorials TutorialProgressLinks::CurrentTutorialRunning() const {
    return _tutorials ? _tutorials->CurrentTutorialRunning() : eTutorials::Undefined;
}

eTutorials TutorialProgressLinks::GetNextTutorialToStart() const {
    return _tutorials ? _tutorials->GetNextTutorialToStart() : eTutorials::Undefined;
}

}  // namespace campfire

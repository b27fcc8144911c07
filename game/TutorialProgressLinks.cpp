#include "game/TutorialProgressLinks.h"

#include "engine/di/Injector.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

TutorialProgressLinks::TutorialProgressLinks(engine::di::Injector& injector) : _tutorials(injector.TryGet<TutorialModel>()) {
    if (!_tutorials) return;
    // The model may outlive this link: its callbacks check that the link is still there.
    std::weak_ptr<int> alive = _alive;
    _tutorials->OnTutorialStarted.Add([this, alive](eTutorials t) {
        if (!alive.expired()) OnTutorialStarted.Raise(t);
    });
    _tutorials->OnTutorialCompleted.Add([this, alive](eTutorials t) {
        if (!alive.expired()) OnTutorialCompleted.Raise(t);
    });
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

/*
 * Switches shipLighting on when T7 starts and off when it completes, through subscriptions taken
 * in Start and dropped in OnDestroy.
 */
#include "progression/tutorial/TutorialObjectsController.h"

#include "base/enums/eTutorials.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "progression/tutorial/TutorialModel.h"

namespace campfire {

void TutorialObjectsController::Inject(engine::di::Injector& injector) { _tutorials = injector.TryGet<TutorialModel>(); }

void TutorialObjectsController::Start() {
    // Without a tutorial model nothing is subscribed, and the lights keep their initial state.
    if (!_tutorials) return;
    _started = _tutorials->OnTutorialStarted.Subscribe([this](eTutorials t) {
        if (t == eTutorials::T7_NextRegionInfo && shipLighting) shipLighting->SetActive(true);
    });
    _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) {
        if (t == eTutorials::T7_NextRegionInfo && shipLighting) shipLighting->SetActive(false);
    });
}

void TutorialObjectsController::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    _started.Reset();
    _completed.Reset();
}

}  // namespace campfire

/*
 * Declares a view that ties one scene object's visibility to the model's start and completion
 * events.
 */
#pragma once

#include "base/enums/eTutorials.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class TutorialModel;

// The wreck's lights, on while the next-region tutorial runs.
class TutorialObjectsController : public engine::di::View {
public:
    // Filled from the template, not owned; may be null.
    engine::SceneObject* shipLighting = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    TutorialModel* _tutorials = nullptr;
    // Holding these keeps the handlers connected.
    engine::Subscription _started, _completed;
};

}  // namespace campfire

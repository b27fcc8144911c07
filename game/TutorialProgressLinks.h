#pragma once

#include <memory>

#include "ui/hiders/ITutorialProgress.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class TutorialModel;

// The hiders' view of the tutorials, answered by the tutorial model.
class TutorialProgressLinks : public ITutorialProgress {
public:
    explicit TutorialProgressLinks(engine::di::Injector& injector);

    bool IsTutorialCompleted(eTutorials tutorial) const override;
    eTutorials CurrentTutorialRunning() const override;
    eTutorials GetNextTutorialToStart() const override;

private:
    TutorialModel* _tutorials = nullptr;
    engine::Subscription _started, _completed;
};

}  // namespace campfire

#pragma once

#include "engine/core/Event.h"
#include "base/enums/eTutorials.h"

namespace campfire {

// The tutorial progress the hiders read. The tutorials sit above this folder; the composition
// root binds the answer and raises the events. Without a binding no tutorial runs or completes.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;

    virtual bool IsTutorialCompleted(eTutorials tutorial) const = 0;
    virtual eTutorials CurrentTutorialRunning() const = 0;
    virtual eTutorials GetNextTutorialToStart() const = 0;

    engine::Event<eTutorials> OnTutorialStarted;
    engine::Event<eTutorials> OnTutorialCompleted;
};

}  // namespace campfire

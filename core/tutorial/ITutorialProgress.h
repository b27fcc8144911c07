#pragma once

#include "engine/core/Event.h"
#include "base/enums/eTutorials.h"

namespace campfire {

// How far the player is through the tutorials: the one question every folder may ask about
// them. The tutorials themselves sit high (progression/) and bind the answer; without a
// binding no tutorial has run or completed, as on a fresh game.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;

    virtual bool IsTutorialCompleted(eTutorials tutorial) const = 0;
    // The running tutorial, Undefined when none runs.
    virtual eTutorials CurrentTutorialRunning() const = 0;
    virtual bool IsAnyTutorialRunning() const { return CurrentTutorialRunning() != eTutorials::Undefined; }
    virtual bool IsTutorialActive(eTutorials tutorial) const {
        return tutorial != eTutorials::Undefined && CurrentTutorialRunning() == tutorial;
    }
    virtual eTutorials GetNextTutorialToStart() const = 0;
    // The gathering bar's speed-up hint; without a tutorial there is no hint to show.
    virtual bool IsSpeedUpPointerShowed() const { return true; }
    virtual void SetSpeedUpPointerShowed() {}

    engine::Event<eTutorials> OnTutorialStarted;
    engine::Event<eTutorials> OnTutorialCompleted;
    engine::Event<> OnTutorialsCompletedByCheats;
};

}  // namespace campfire

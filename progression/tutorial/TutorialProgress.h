/*
 * Answers tutorial questions through ITutorialProgress by way of the one TutorialModel it refers
 * to, so callers can depend on the interface alone. The model is held by reference and has to
 * outlive this object, as do the sources behind its three subscriptions.
 */
#pragma once

#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Subscription.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class TutorialModel;

// The tutorial model's answers and news, for the folders below it.
class TutorialProgress : public ITutorialProgress {
public:
    explicit TutorialProgress(engine::di::Injector& injector);

    bool IsTutorialCompleted(eTutorials tutorial) const override;
    eTutorials CurrentTutorialRunning() const override;
    bool IsAnyTutorialRunning() const override;
    bool IsTutorialActive(eTutorials tutorial) const override;
    eTutorials GetNextTutorialToStart() const override;
    bool IsSpeedUpPointerShowed() const override;
    void SetSpeedUpPointerShowed() override;

private:
    TutorialModel& _tutorials;
    engine::Subscription _started, _completed, _cheats;
};

}  // namespace campfire

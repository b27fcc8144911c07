/*
 * Declares a tutorial helper driven by mission completion. Inject finds the signal and the model,
 * Init listens, and Dispose ends the listening. The listener captures this helper, so it must not
 * outlive it.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class AMission;
class MissionsModel;
class CompleteMissionSignal;

// The sales tutorial: a gathering mission is done.
class T2_ResourceSalesHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial(AMission* mission);

    // May be null, in which case Init listens to nothing.
    CompleteMissionSignal* _signal = nullptr;
    MissionsModel* _missions = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire

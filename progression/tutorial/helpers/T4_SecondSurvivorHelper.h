/*
 * Declares a tutorial helper that waits for one survivor's unlock. Inject finds the model, Init
 * subscribes to it, and Dispose drops the subscription, whose callback captures this helper.
 */
#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class Survivor;
class SurvivorsModel;

// The second-survivor tutorial: survivor 1 is freed.
class T4_SecondSurvivorHelper : public ATutorialHelper {
public:
    // The event filter and the state check share this id, so they cannot disagree.
    static constexpr std::int32_t SurvivorId = 1;

    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial(Survivor* survivor);

    SurvivorsModel* _survivors = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire

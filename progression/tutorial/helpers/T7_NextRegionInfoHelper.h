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

// The next-region tutorial: survivor 4 is freed.
class T7_NextRegionInfoHelper : public ATutorialHelper {
public:
    static constexpr std::int32_t SurvivorId = 4;

    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial(Survivor* survivor);

    // Null until Inject, and after it when the injector has no such model.
    SurvivorsModel* _survivors = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire

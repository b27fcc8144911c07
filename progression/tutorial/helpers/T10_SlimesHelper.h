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

// The slimes tutorial: survivor 3 is freed.
class T10_SlimesHelper : public ATutorialHelper {
public:
    // Used both to filter the event and to look up the survivor.
    static constexpr std::int32_t SurvivorId = 3;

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

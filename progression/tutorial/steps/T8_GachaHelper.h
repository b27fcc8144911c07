/*
 * Declares a tutorial helper that holds its event subscription from Init until Dispose.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class SurvivorsModel;

// Starts the gacha tutorial once survivor 2 is freed.
class T8_GachaHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    // The callback captures this, so the subscription must not outlive the helper.
    void Dispose() override { _subscription.Reset(); }

private:
    // Used for both the event's filter and the unlock check.
    static constexpr std::int32_t SurvivorId = 2;
    SurvivorsModel* _survivors = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire

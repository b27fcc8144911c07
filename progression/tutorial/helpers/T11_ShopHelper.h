#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class AMission;
class MissionsModel;
class StartNewMissionSignal;

// The shop tutorial: a coin-earning mission starts, even during a campfire upgrade.
class T11_ShopHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial(AMission* mission);

    StartNewMissionSignal* _signal = nullptr;
    MissionsModel* _missions = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire

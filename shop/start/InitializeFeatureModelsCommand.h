#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CraftUpgradesModel;
class MissionsModel;
class OfflineProgressModel;
class RewardedCarouselModel;

// Starts the feature models in their order; creates the others that must exist from here on.
class InitializeFeatureModelsCommand : public engine::di::Command {
public:
    explicit InitializeFeatureModelsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    RewardedCarouselModel& _carousel;
    OfflineProgressModel& _offline;
    CraftUpgradesModel& _craftUpgrades;
    MissionsModel& _missions;
};

}  // namespace campfire

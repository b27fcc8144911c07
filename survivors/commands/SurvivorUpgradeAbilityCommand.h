#pragma once

#include "config/eSurvivorAbility.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class StorageModel;
class Survivor;

// Buys the next level of a survivor's ability with coins; too few coins change nothing.
class SurvivorUpgradeAbilityCommand : public engine::di::Command {
public:
    SurvivorUpgradeAbilityCommand(engine::di::Injector& injector, Survivor* const& survivor, const eSurvivorAbility& ability);
    void Execute() override;

private:
    Survivor* _survivor;
    eSurvivorAbility _ability;
    StorageModel& _storage;
    AnalyticsModel* _analytics;
};

}  // namespace campfire

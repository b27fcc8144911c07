#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class ObservatoryModel;
class StorageModel;

// Starts the observatory's next timed upgrade for coins.
class StartObservatoryUpgradeCommand : public engine::di::Command {
public:
    explicit StartObservatoryUpgradeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ObservatoryModel& _model;
    StorageModel& _storage;
    AnalyticsModel& _analytics;
};

}  // namespace campfire

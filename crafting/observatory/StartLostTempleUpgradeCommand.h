#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class LostTempleModel;
class StorageModel;

// Starts the lost temple's next timed upgrade for coins.
class StartLostTempleUpgradeCommand : public engine::di::Command {
public:
    explicit StartLostTempleUpgradeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    LostTempleModel& _model;
    StorageModel& _storage;
    AnalyticsModel& _analytics;
};

}  // namespace campfire

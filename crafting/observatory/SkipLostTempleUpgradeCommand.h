#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class IRewardedTimeSkips;
class LostTempleModel;
class StorageModel;

// Finishes the lost temple's running upgrade for speed-up tokens.
class SkipLostTempleUpgradeCommand : public engine::di::Command {
public:
    explicit SkipLostTempleUpgradeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    LostTempleModel& _model;
    StorageModel& _storage;
    IRewardedTimeSkips& _skips;
    AnalyticsModel& _analytics;
};

}  // namespace campfire

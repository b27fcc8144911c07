/*
 * Declares the token-paid finish of an observatory upgrade. The command owns none of the four
 * objects it works on and keeps only references, so they must outlive it.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class IRewardedTimeSkips;
class ObservatoryModel;
class StorageModel;

// Finishes the observatory's running upgrade for speed-up tokens.
class SkipObservatoryUpgradeCommand : public engine::di::Command {
public:
    explicit SkipObservatoryUpgradeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ObservatoryModel& _model;
    StorageModel& _storage;
    IRewardedTimeSkips& _skips;
    AnalyticsModel& _analytics;
};

}  // namespace campfire

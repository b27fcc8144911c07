#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class IRewardedTimeSkips;
class ObservatoryModel;

// Cuts the observatory's running upgrade short with a video or an ad ticket.
class ReduceObservatoryUpgradeTimeCommand : public engine::di::Command {
public:
    explicit ReduceObservatoryUpgradeTimeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ObservatoryModel& _model;
    IRewardedTimeSkips& _skips;
};

}  // namespace campfire

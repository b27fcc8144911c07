#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class IRewardedTimeSkips;
class LostTempleModel;

// Cuts the lost temple's running upgrade short with a video or an ad ticket.
class ReduceLostTempleUpgradeTimeCommand : public engine::di::Command {
public:
    explicit ReduceLostTempleUpgradeTimeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    LostTempleModel& _model;
    IRewardedTimeSkips& _skips;
};

}  // namespace campfire

/*
 * Holds a reference to the injector's rewarded model, so the model must outlive the command.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class RewardedModel;

class PrepareRVsCommand : public engine::di::Command {
public:
    explicit PrepareRVsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    RewardedModel& _rewarded;
};

}  // namespace campfire

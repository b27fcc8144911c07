/*
 * Declares a command that stays retained for one frame, using the coroutine service to time its
 * release.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CoroutineProviderService;

class DelayFrameCommand : public engine::di::Command {
public:
    explicit DelayFrameCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    CoroutineProviderService& _coroutines;
};

}  // namespace campfire

#pragma once

#include "core/commands/TimedHoldCommand.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class LocalSocialSdk;
}

namespace campfire {

// Starts the social SDK and reports an app activation. Holds the start sequence until the SDK
// has initialised, but never longer than kTimeoutSeconds (logged).
class PrepareSocialSdkCommand : public TimedHoldCommand {
public:
    static constexpr float kTimeoutSeconds = 5.0f;

    explicit PrepareSocialSdkCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::platform::LocalSocialSdk& _sdk;
};

}  // namespace campfire

#pragma once

#include "core/commands/TimedHoldCommand.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class LocalAnalyticsService;
}

namespace campfire {

class AnalyticsManager;

// Prepares the analytics client and fetches its instance id. Holds the start sequence until
// the client answers, but never longer than kTimeoutSeconds: a client that does not answer is
// logged and start-up goes on without an id.
class PrepareCloudAnalyticsCommand : public TimedHoldCommand {
public:
    static constexpr float kTimeoutSeconds = 5.0f;

    explicit PrepareCloudAnalyticsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::platform::LocalAnalyticsService& _client;
    AnalyticsManager& _manager;
};

}  // namespace campfire

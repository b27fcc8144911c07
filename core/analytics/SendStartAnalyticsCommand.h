#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class LocalAnalyticsService;
}

namespace campfire {

class AnalyticsManager;

// The start events: "GDPR_complete" on the very first start, then "loading_start".
class SendStartAnalyticsCommand : public engine::di::Command {
public:
    explicit SendStartAnalyticsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::platform::LocalAnalyticsService& _client;
    AnalyticsManager& _manager;
};

}  // namespace campfire

#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class LocalAnalyticsService;
}

namespace campfire {

class AnalyticsManager;
class GameUpdateProviderService;

// Prepares the analytics client and fetches its instance id. Holds the start sequence until
// the client answers, but never longer than kTimeoutSeconds: a client that does not answer is
// logged and start-up goes on without an id.
class PrepareCloudAnalyticsCommand : public engine::di::Command {
public:
    static constexpr float kTimeoutSeconds = 5.0f;

    explicit PrepareCloudAnalyticsCommand(engine::di::Injector& injector);
    ~PrepareCloudAnalyticsCommand() override;
    void Execute() override;

private:
    void Finish();

    engine::platform::LocalAnalyticsService& _client;
    AnalyticsManager& _manager;
    GameUpdateProviderService& _updates;
    std::shared_ptr<bool> _pending;
    float _waited = 0;
    bool _inExecute = false;
    std::uint64_t _tick = 0;
};

}  // namespace campfire

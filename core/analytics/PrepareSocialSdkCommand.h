#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class LocalSocialSdk;
}

namespace campfire {

class GameUpdateProviderService;

// Starts the social SDK and reports an app activation. Holds the start sequence until the SDK
// has initialised, but never longer than kTimeoutSeconds (logged).
class PrepareSocialSdkCommand : public engine::di::Command {
public:
    static constexpr float kTimeoutSeconds = 5.0f;

    explicit PrepareSocialSdkCommand(engine::di::Injector& injector);
    ~PrepareSocialSdkCommand() override;
    void Execute() override;

private:
    void Finish();

    engine::platform::LocalSocialSdk& _sdk;
    GameUpdateProviderService& _updates;
    std::shared_ptr<bool> _pending;
    float _waited = 0;
    bool _inExecute = false;
    std::uint64_t _tick = 0;
};

}  // namespace campfire

#include "core/analytics/PrepareSocialSdkCommand.h"

#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalSocialSdk.h"

namespace campfire {

PrepareSocialSdkCommand::PrepareSocialSdkCommand(engine::di::Injector& injector)
    : _sdk(injector.Get<engine::platform::LocalSocialSdk>()), _updates(injector.Get<GameUpdateProviderService>()) {}

// The tick service may already be gone when a held command is dropped at shutdown: only the
// shared flag tells the tick the command has ended.
PrepareSocialSdkCommand::~PrepareSocialSdkCommand() {
    if (_pending) *_pending = false;
}

void PrepareSocialSdkCommand::Execute() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        return;
    }
    // A client that answers at once finishes the step inside Execute, without holding it.
    _inExecute = true;
    _pending = std::make_shared<bool>(true);
    _tick = _updates.Subscribe_Unscaled([this, pending = _pending](float delta) {
        if (!*pending) return;
        _waited += delta;
        if (_waited < kTimeoutSeconds) return;
        engine::log::Error("SOCIAL :: the social SDK did not initialise within 5 s; start-up goes on without it");
        Finish();
    });
    auto pending = _pending;
    _sdk.Init([this, pending] {
        if (!*pending) return;
        if (_sdk.IsInitialized()) _sdk.ActivateApp();
        else engine::log::Warning("SOCIAL :: the social SDK did not initialise");
        Finish();
    });
    _inExecute = false;
    if (*_pending) Retain();
}

void PrepareSocialSdkCommand::Finish() {
    if (!_pending || !*_pending) return;
    *_pending = false;
    if (_tick) {
        _updates.Unsubscribe_Unscaled(_tick);
        _tick = 0;
    }
    if (!_inExecute) Release();
}

}  // namespace campfire

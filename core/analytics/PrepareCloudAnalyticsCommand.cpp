#include "core/analytics/PrepareCloudAnalyticsCommand.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalAnalyticsService.h"

namespace campfire {

PrepareCloudAnalyticsCommand::PrepareCloudAnalyticsCommand(engine::di::Injector& injector)
    : _client(injector.Get<engine::platform::LocalAnalyticsService>()),
      _manager(injector.Get<AnalyticsManager>()),
      _updates(injector.Get<GameUpdateProviderService>()) {}

// The tick service may already be gone when a held command is dropped at shutdown: only the
// shared flag tells the tick the command has ended.
PrepareCloudAnalyticsCommand::~PrepareCloudAnalyticsCommand() {
    if (_pending) *_pending = false;
}

void PrepareCloudAnalyticsCommand::Execute() {
    // A client that answers at once finishes the step inside Execute, without holding it.
    _inExecute = true;
    _pending = std::make_shared<bool>(true);
    _tick = _updates.Subscribe_Unscaled([this, pending = _pending](float delta) {
        if (!*pending) return;
        _waited += delta;
        if (_waited < kTimeoutSeconds) return;
        engine::log::Error("ANALYTICS :: the analytics client did not answer within 5 s; start-up goes on without it");
        Finish();
    });
    auto pending = _pending;
    _client.CheckAndFixDependencies([this, pending](const std::string& status) {
        if (!*pending) return;
        if (status != "Available") {
            engine::log::Error("ANALYTICS :: the analytics client is not available: " + status);
            Finish();
            return;
        }
        engine::log::Info("ANALYTICS :: the analytics client is ready");
        _client.CreateDefaultApp();
        engine::log::Info("ANALYTICS :: the analytics client is initialised");
        _client.GetAnalyticsInstanceId([this, pending](bool completed, const std::string& id) {
            if (!*pending) return;
            if (!completed || id.empty()) {
                engine::log::Error("ANALYTICS :: no analytics instance id");
            } else {
                engine::log::Info("ANALYTICS :: instance id " + id);
                _manager.SetAppInstanceId(id);
            }
            Finish();
        });
    });
    _inExecute = false;
    if (*_pending) Retain();
}

void PrepareCloudAnalyticsCommand::Finish() {
    if (!_pending || !*_pending) return;
    *_pending = false;
    if (_tick) {
        _updates.Unsubscribe_Unscaled(_tick);
        _tick = 0;
    }
    if (!_inExecute) Release();
}

}  // namespace campfire

/*
 * Brings the analytics client up in a chain where each reply starts the next step: dependency
 * check, default app, instance id. The id ends up in AnalyticsManager; a failed step is logged and
 * ends the hold without one.
 */
#include "core/analytics/PrepareCloudAnalyticsCommand.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalAnalyticsService.h"

namespace campfire {

PrepareCloudAnalyticsCommand::PrepareCloudAnalyticsCommand(engine::di::Injector& injector)
    : TimedHoldCommand(injector.Get<GameUpdateProviderService>(), kTimeoutSeconds,
                       "ANALYTICS :: the analytics client did not answer within 5 s; start-up goes on without it"),
      _client(injector.Get<engine::platform::LocalAnalyticsService>()),
      _manager(injector.Get<AnalyticsManager>()) {}

void PrepareCloudAnalyticsCommand::Execute() {
    HoldUntilFinished([this] {
        _client.CheckAndFixDependencies([this, pending = Pending()](const std::string& status) {
            // Tested before anything else because the hold may have timed out meanwhile: a reply
            // after 6 s is dropped, as the limit is 5 s.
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
                // Tested again, since the hold can also run out between the two replies.
                if (!*pending) return;
                // An empty id counts as a failure even when the request completed, so the manager
                // is not given one.
                if (!completed || id.empty()) {
                    engine::log::Error("ANALYTICS :: no analytics instance id");
                } else {
                    engine::log::Info("ANALYTICS :: instance id " + id);
                    _manager.SetAppInstanceId(id);
                }
                Finish();
            });
        });
    });
}

}  // namespace campfire

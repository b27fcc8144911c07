/*
 * Sends the first events of a run directly through a temporary cloud module.
 */
#include "core/analytics/SendStartAnalyticsCommand.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/CloudAnalyticsModule.h"
#include "engine/platform/LocalAnalyticsService.h"

#ifndef CAMPFIRE_VERSION
// Used only when the build defines no version of its own.
#define CAMPFIRE_VERSION "0.1.0"
#endif

namespace campfire {

using P = engine::platform::AnalyticsParameter;

SendStartAnalyticsCommand::SendStartAnalyticsCommand(engine::di::Injector& injector)
    : _client(injector.Get<engine::platform::LocalAnalyticsService>()), _manager(injector.Get<AnalyticsManager>()) {}

void SendStartAnalyticsCommand::Execute() {
    CloudAnalyticsModule cloud(_client);
    // Comes before the reads below, so that they see an initialised manager.
    _manager.Initialize();
    const auto user = P::Text("user_pseudo_id", _manager.AppInstanceId());
    // A first start sends both events, the second with first_launch 1; a later start sends only
    // "loading_start", with 0.
    if (_manager.IsFirstStart()) cloud.TrackEvent("GDPR_complete", {user});
    cloud.TrackEvent("loading_start", {user, P::Text("traffic", _manager.TrafficType()),
                                       P::Integer("first_launch", _manager.IsFirstStart() ? 1 : 0),
                                       P::Text("clientversion", CAMPFIRE_VERSION)});
}

}  // namespace campfire

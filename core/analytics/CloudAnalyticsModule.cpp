/*
 * Passes each event's name and parameters straight to the analytics client, without changing or
 * keeping them.
 */
#include "core/analytics/CloudAnalyticsModule.h"

#include "engine/platform/LocalAnalyticsService.h"

namespace campfire {

void CloudAnalyticsModule::TrackEvent(const std::string& eventName, const engine::platform::AnalyticsParameters& parameters) {
    _client.LogEvent(eventName, parameters);
}

}  // namespace campfire

#pragma once

#include <map>
#include <string>

#include "core/analytics/AnalyticsModule.h"
#include "engine/platform/AnalyticsParameter.h"

namespace engine::platform {
class LocalAnalyticsService;
}

namespace campfire {

// Sends events with their typed parameters to the analytics client.
class CloudAnalyticsModule : public AnalyticsModule {
public:
    explicit CloudAnalyticsModule(engine::platform::LocalAnalyticsService& client) : _client(client) {}
    void TrackEvent(const std::string& eventName, const engine::platform::AnalyticsParameters& parameters);

private:
    engine::platform::LocalAnalyticsService& _client;
};

}  // namespace campfire

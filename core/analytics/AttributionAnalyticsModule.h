#pragma once

#include <map>
#include <string>

#include "core/analytics/AnalyticsModule.h"
#include "engine/platform/LocalAttributionClient.h"

namespace campfire {

// Sends events with text values to the install-attribution client (no event of ours yet).
class AttributionAnalyticsModule : public AnalyticsModule {
public:
    explicit AttributionAnalyticsModule(engine::platform::LocalAttributionClient& client) : _client(client) {}
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
        _client.TrackEvent(eventName, values);
    }

private:
    engine::platform::LocalAttributionClient& _client;
};

}  // namespace campfire

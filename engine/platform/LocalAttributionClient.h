#pragma once

#include <map>
#include <string>

#include "engine/platform/AnalyticsEventLog.h"
#include "engine/platform/AnalyticsLogFile.h"

namespace engine::di {
class Injector;
}

namespace engine::platform {

// Stand-in for the install-attribution client: events with text values go to the event log.
class LocalAttributionClient {
public:
    explicit LocalAttributionClient(std::filesystem::path eventLogFile) : _log(std::move(eventLogFile)) {}
    // Writes to the data folder's event log.
    explicit LocalAttributionClient(engine::di::Injector& injector) : LocalAttributionClient(AnalyticsLogFile::In(injector)) {}
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
        _log.Append("attribution", name, values);
    }

private:
    AnalyticsEventLog _log;
};

}  // namespace engine::platform

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsEventLog.h"
#include "engine/platform/AnalyticsLogFile.h"
#include "engine/platform/AnalyticsParameter.h"

namespace engine::di {
class Injector;
}

namespace engine::platform {

// Stand-in for the analytics and crash-report client: the dependency check, the default
// application, the instance id and event logging, all answered at once, and every event
// appended to the event log. Tests can script the answers, or hold them back.
class LocalAnalyticsService {
public:
    struct Script {
        std::string dependencyStatus = "Available";
        bool instanceIdCompleted = true;
        std::string instanceId;  // empty: a fresh random id per run
        bool answers = true;     // false: callbacks are kept and never called
    };

    explicit LocalAnalyticsService(std::filesystem::path eventLogFile);
    // Writes to the data folder's event log.
    explicit LocalAnalyticsService(engine::di::Injector& injector) : LocalAnalyticsService(AnalyticsLogFile::In(injector)) {}

    void CheckAndFixDependencies(std::function<void(const std::string& status)> done);
    void CreateDefaultApp() { _appCreated = true; }
    bool IsAppCreated() const { return _appCreated; }
    void GetAnalyticsInstanceId(std::function<void(bool completed, const std::string& id)> done);
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);

    Script& Scripted() { return _script; }
    AnalyticsEventLog& EventLog() { return _log; }

private:
    AnalyticsEventLog _log;
    Script _script;
    bool _appCreated = false;
    std::vector<std::function<void()>> _heldBack;
};

}  // namespace engine::platform

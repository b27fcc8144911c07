#pragma once

#include <functional>
#include <vector>

#include "engine/platform/AnalyticsEventLog.h"
#include "engine/platform/AnalyticsLogFile.h"

namespace engine::di {
class Injector;
}

namespace engine::platform {

// Stand-in for the social platform SDK: initialise, is-initialised and app activation (written
// to the event log). Answers at once unless a test holds the answer back.
class LocalSocialSdk {
public:
    explicit LocalSocialSdk(std::filesystem::path eventLogFile) : _log(std::move(eventLogFile)) {}
    // Writes to the data folder's event log.
    explicit LocalSocialSdk(engine::di::Injector& injector) : LocalSocialSdk(AnalyticsLogFile::In(injector)) {}

    bool IsInitialized() const { return _initialized; }
    void Init(std::function<void()> done);
    void ActivateApp();

    bool answers = true;
    bool initializes = true;

private:
    AnalyticsEventLog _log;
    bool _initialized = false;
    std::vector<std::function<void()>> _heldBack;
};

}  // namespace engine::platform

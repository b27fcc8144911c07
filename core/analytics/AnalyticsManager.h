#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injector.h"

namespace engine::platform {
class Preferences;
}

namespace campfire {

// Knows whether this is the first start, the traffic type, the analytics instance id and how
// long the first loading took. Reads and writes the stored preferences "FirstStart" and
// "traffic_type".
class AnalyticsManager {
public:
    static constexpr const char* kFirstStartKey = "FirstStart";
    static constexpr const char* kTrafficTypeKey = "traffic_type";

    // Uses the stored preferences bound for the process, or a store of its own over the same
    // file while none is bound.
    explicit AnalyticsManager(engine::di::Injector& injector);
    explicit AnalyticsManager(engine::platform::Preferences& preferences);
    ~AnalyticsManager();

    void Initialize();
    void CheckFirstStart();
    void CheckTrafficType();
    void StartTrackLoadingTime();
    void FinishTrackLoadingTime();
    void SetAppInstanceId(std::string id) { _appInstanceId = std::move(id); }

    // Null until the analytics client gave one.
    const std::optional<std::string>& AppInstanceId() const { return _appInstanceId; }
    bool IsFirstStart() const { return _isFirstStart; }
    const std::string& TrafficType() const { return _trafficType; }
    float LoadingTime() const { return _loadingTime; }

    engine::platform::Preferences& Preferences() { return *_preferences; }

private:
    std::shared_ptr<engine::platform::Preferences> _ownPreferences;
    engine::platform::Preferences* _preferences = nullptr;
    std::optional<std::string> _appInstanceId;
    bool _isFirstStart = false;
    std::string _trafficType;
    float _loadingTime = 0;
    std::int64_t _startLoadingStamp = 0;
};

}  // namespace campfire

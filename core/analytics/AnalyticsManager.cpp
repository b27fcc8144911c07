#include "core/analytics/AnalyticsManager.h"

#include <chrono>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace campfire {

namespace {
std::int64_t NowUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

AnalyticsManager::AnalyticsManager(engine::di::Injector& injector) {
    // The platform binds its stored preferences where it has them; else a store of our own (below).
    if (auto* bound = injector.TryGet<engine::platform::Preferences>()) {
        _preferences = bound;
    } else {
        // The same file the process-wide store uses; only one of the two ever exists.
        auto* folder = injector.TryGet<engine::platform::DataFolder>();
        const auto root = folder ? folder->Root() : engine::platform::DataFolder::DefaultRoot();
        _ownPreferences = std::make_shared<engine::platform::Preferences>(root / "Preferences.json");
        _preferences = _ownPreferences.get();
    }
}

AnalyticsManager::AnalyticsManager(engine::platform::Preferences& preferences) : _preferences(&preferences) {}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize() {
    CheckFirstStart();
    CheckTrafficType();
    StartTrackLoadingTime();
}

void AnalyticsManager::CheckFirstStart() {
    if (_preferences->GetInt(kFirstStartKey, 0) != 0) {
        _isFirstStart = false;
        return;
    }
    _preferences->SetInt(kFirstStartKey, 1);
    _preferences->Save();
    _isFirstStart = true;
}

void AnalyticsManager::CheckTrafficType() { _trafficType = _preferences->GetString(kTrafficTypeKey, ""); }

void AnalyticsManager::StartTrackLoadingTime() { _startLoadingStamp = NowUnixSeconds(); }

void AnalyticsManager::FinishTrackLoadingTime() { _loadingTime = static_cast<float>(NowUnixSeconds() - _startLoadingStamp); }

}  // namespace campfire

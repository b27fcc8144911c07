#include "shop/offline/OfflineProgressModel.h"

#include <algorithm>
#include <chrono>

#include "config/OfflineProgressJson.h"
#include "core/configs/LocalConfigsService.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"

namespace campfire {

OfflineProgressModel::OfflineProgressModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _clock(injector.Get<CoroutineProviderService>().GetRuntime().WallClock()),
      _updates(injector.Get<GameUpdateProviderService>()),
      _configs(injector.Get<LocalConfigsService>()) {
    SavesLoad();
    _firstStart = SaveData->FreshSave;
}

// The frame service may be gone first; the tick checks that the model still lives.
OfflineProgressModel::~OfflineProgressModel() = default;

double OfflineProgressModel::MaxOfflineSeconds() const {
    const auto config = _configs.GetConfigFirstItem<OfflineProgressJson>();
    return std::max(0.0, config.MaxOfflineTime);
}

void OfflineProgressModel::Initialize() {
    _offlineSeconds = 0.0;
    // A new record has no time away: its exit time is only the moment it was made.
    if (!_firstStart) {
        const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(_clock.Now());
        const double away = std::chrono::duration<double>(now - SaveData->LastExitDateTime).count();
        _offlineSeconds = std::clamp(away, 0.0, MaxOfflineSeconds());
    }
    _firstStart = false;
    MarkSeen();
    // The exit time is whatever frame came last before the record was written.
    if (!_tick) _tick = _updates.EveryFrameUnscaled([this](float) { MarkSeen(); });
}

void OfflineProgressModel::ConsumeOfflineTime() {
    const double applied = _offlineSeconds;
    _offlineSeconds = 0.0;
    if (applied > 0.0) OnOfflineProgressApplied.Raise(applied);
    SavesUpdate();
}

void OfflineProgressModel::SaveLastExitDateTime() {
    MarkSeen();
    ImmediateSave();
}

void OfflineProgressModel::MarkSeen() {
    SaveData->LastExitDateTime = std::chrono::time_point_cast<std::chrono::microseconds>(_clock.Now());
}

}  // namespace campfire

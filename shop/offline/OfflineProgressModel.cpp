/*
 * Keeps the moment the player left and turns it into two spans, the real one and one capped at the
 * paid maximum. Focus loss, pause and quit store the exit time; Initialize later measures from it
 * to the present and fills the values that the getters return. Those values stay fixed until the
 * next Initialize. No exit time is stored until start-up has opened the gate, so the one from the
 * last session survives until it has been counted.
 */
#include "shop/offline/OfflineProgressModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/configs/LocalConfigsService.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "shop/offline/OfflineProgressSignals.h"

namespace campfire {

namespace {
SaveDateTime NowOf(const engine::Clock& clock) { return std::chrono::time_point_cast<std::chrono::microseconds>(clock.Now()); }
}  // namespace

OfflineProgressModel::OfflineProgressModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _injector(injector),
      _clock(injector.Get<CoroutineProviderService>().GetRuntime().WallClock()),
      _updates(injector.Get<GameUpdateProviderService>()) {
    // Comes first because the rest of the constructor reads SaveData.
    SavesLoad();
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<OfflineProgressJson>();
    _hasConfig = list && !list->empty();
    if (_hasConfig)
        _config = list->front();
    else
        engine::log::Warning("Offline progress: no \"OfflineProgress\" record; time away is not counted");
    if (SaveData->UnreadableExitTime)
        engine::log::Warning("Offline progress: the saved exit time is unreadable; this start counts no time away");
    _firstStart = SaveData->FreshSave;
    // A new record holds the moment it was made, on the game's own clock.
    if (_firstStart) SaveData->LastExitDateTime = NowOf(_clock);
    _focus = _updates.OnFocus.Subscribe([this](bool hasFocus) { OnFocus(hasFocus); });
    _pause = _updates.OnPause.Subscribe([this](bool paused) { OnPause(paused); });
    _quit = _updates.OnQuit.Subscribe([this] { OnQuit(); });
}

OfflineProgressModel::~OfflineProgressModel() = default;

float OfflineProgressModel::GetMaxOfflineTime() const {
    float max = _config.MaxOfflineTime;
    if (SaveData->IsOfferBonusPurchased) max += _config.BonusOfflineTime;
    return std::max(0.f, max);
}

void OfflineProgressModel::Initialize() {
    const double maxMinutes = GetMaxOfflineTime();
    Span span{0.0};
    // A first start, a missing record or an unreadable exit time leaves the span at zero.
    if (!_firstStart && _hasConfig && !SaveData->UnreadableExitTime) {
        span = NowOf(_clock) - SaveData->LastExitDateTime;
        // A clock set back would otherwise pay its absolute value.
        if (span.count() < 0.0) {
            engine::log::Warning("Offline progress: the clock is " + std::to_string(static_cast<long long>(-span.count())) +
                                 " s before the saved exit time; no time away is counted");
            span = Span{0.0};
        }
    }
    // Both reasons for skipping hold for one count only; after it, later counts measure from the
    // stored exit time.
    SaveData->UnreadableExitTime = false;
    _firstStart = false;
    _leftSinceLastCount = false;

    _realOfflineTime = span;
    // With a maximum of 120 minutes, 300 minutes away become 7200 seconds here, while the real
    // span stays at 18000.
    _offlineTime = span.count() / 60.0 > maxMinutes ? Span(maxMinutes * 60.0) : span;
    _realOfflineTimeInMinutes = static_cast<float>(std::abs(_realOfflineTime.count() / 60.0));
    _realOfflineTimeInSeconds = static_cast<float>(std::abs(_realOfflineTime.count()));
    _offlineTimeInMinutes = static_cast<float>(std::abs(_offlineTime.count() / 60.0));
    _offlineTimeInSeconds = static_cast<float>(std::abs(_offlineTime.count()));
}

bool OfflineProgressModel::CanShowOfflineProgressPopup() const {
    // Compares the capped minutes, so a record whose minimum lies above its maximum never passes.
    return _hasConfig && _offlineTimeInMinutes >= _config.MinOfflineTime;
}

// A fraction, not a number out of 100: 90 minutes of 120 give 0.75. A maximum of zero yields 0
// instead of a division by zero.
float OfflineProgressModel::GetOfflineProgressPercent() const {
    const float max = GetMaxOfflineTime();
    return max > 0.f ? _offlineTimeInMinutes / max : 0.f;
}

// The first entry for the resource wins; a resource without an entry is paid at a fifth of its
// rate.
float OfflineProgressModel::GetResourceMultiplier(eResourceItem resource) const {
    for (const auto& entry : _config.Resources)
        if (entry.Type == resource) return entry.Multiplier;
    return 0.2f;
}

void OfflineProgressModel::SaveLastExitDateTime() {
    if (!_canCalculateOfflineAfterLoading) return;
    // A clock set back must not pull the exit time back and pay the same hours twice later.
    SaveData->LastExitDateTime = std::max(SaveData->LastExitDateTime, NowOf(_clock));
    ImmediateSave();
}

void OfflineProgressModel::SetOfflineProgressPopupActive(bool state) {
    // Set before the dispatch, because CheckTutorialCommand reads this flag and would hold the
    // tutorials back again.
    _isOfflineProgressPopupActive = state;
    if (!state)
        if (auto* check = _injector.TryGet<CheckStartTutorialsSignal>()) check->Dispatch();
}

void OfflineProgressModel::ActivateOfferBonus() {
    SaveData->IsOfferBonusPurchased = true;
    ImmediateSave();
}

void OfflineProgressModel::OnFocus(bool hasFocus) {
    if (!hasFocus) Leave();
}

void OfflineProgressModel::OnPause(bool paused) {
    if (paused) Leave();
}

// Stores the exit time a last time, then drops the focus subscription so that a focus loss during
// shutdown does not store it again.
void OfflineProgressModel::OnQuit() {
    SaveLastExitDateTime();
    _quit.Reset();
    _focus.Reset();
}

// One departure may bring both a focus loss and a pause; the second call just moves the exit time
// forward a little. During start-up neither the flag nor the time changes.
void OfflineProgressModel::Leave() {
    if (_canCalculateOfflineAfterLoading) _leftSinceLastCount = true;
    SaveLastExitDateTime();
}

}  // namespace campfire

/*
 * Simulates a rewarded-ad network in memory. An ad unit goes from Idle to Loading to Ready, and
 * Show takes it back to Idle. Requests schedule their outcome through Later, and the Raise methods
 * log it, settle the unit's state after a load and call the matching callback. Scripts can call
 * the same Raise methods directly, so a scheduled load completion first checks that it still
 * applies. Callbacks should be set before the first request, since an unset one is skipped.
 */
#include "shop/rewarded/LocalAdNetwork.h"

#include "engine/log/Log.h"

namespace campfire {

namespace log = engine::log;

LocalAdNetwork::LocalAdNetwork(Scheduler scheduler) : _scheduler(std::move(scheduler)) {}

// Runs the action inside the caller when there is nothing to wait for: with loadDelayFrames 0,
// Load raises its result before it returns. Callers must therefore finish their own state changes
// before calling this.
void LocalAdNetwork::Later(int frames, std::function<void()> action) {
    if (frames <= 0 || !_scheduler) {
        action();
        return;
    }
    _later.Add([this, frames](std::function<void()> call) { return _scheduler(frames, std::move(call)); }, std::move(action));
}

// Network name and revenue come from the settings at the moment a callback is raised, not from
// when the ad was loaded or shown.
LocalAdNetwork::AdInfo LocalAdNetwork::InfoOf(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, placement, _settings.networkName, _settings.revenuePerImpression};
}

void LocalAdNetwork::SetUserConsent(bool consent) {
    log::Info(std::string("ADS :: local network: user consent ") + (consent ? "true" : "false"));
}

void LocalAdNetwork::SetAgeRestrictedUser(bool restricted) {
    log::Info(std::string("ADS :: local network: age-restricted user ") + (restricted ? "true" : "false"));
}

void LocalAdNetwork::Initialize() {
    log::Info("ADS :: local network: initialising");
    Later(1, [this] {
        log::Info("ADS :: local network: initialised");
        if (_callbacks.initialized) _callbacks.initialized();
    });
}

void LocalAdNetwork::ShowDebugger() { log::Info("ADS :: local network: no mediation debugger on this machine"); }

void LocalAdNetwork::Load(const std::string& adUnitId) {
    Unit& unit = _units[adUnitId];
    if (unit.state == UnitState::Ready) {
        // Like the SDK: asked again, it reports the ad it already holds.
        log::Info("ADS :: local network: " + adUnitId + " is already ready");
        // The ad may be shown during the delay, so readiness is checked again before reporting.
        Later(_settings.loadDelayFrames, [this, adUnitId] {
            if (IsReady(adUnitId)) RaiseLoaded(adUnitId);
        });
        return;
    }
    if (unit.state == UnitState::Loading) {
        log::Info("ADS :: local network: " + adUnitId + " is already loading");
        return;
    }
    unit.state = UnitState::Loading;
    // The number ties a completion to its request. Say a script fails load 1 and load 2 starts:
    // when the completion of 1 arrives the unit is Loading again, but 1 is not 2, so it is dropped
    // and load 2 waits for its own.
    unit.load = _nextLoad++;
    const std::uint64_t load = unit.load;
    // Fixed at the request, so changing the setting affects later loads only.
    const bool succeeds = _settings.loadSucceeds;
    log::Info("ADS :: local network: loading " + adUnitId + (succeeds ? "" : " (set to fail)"));
    Later(_settings.loadDelayFrames, [this, adUnitId, load, succeeds] {
        auto it = _units.find(adUnitId);
        // A script may have settled this load already.
        if (it == _units.end() || it->second.state != UnitState::Loading || it->second.load != load) return;
        if (succeeds) RaiseLoaded(adUnitId);
        else RaiseLoadFailed(adUnitId);
    });
}

bool LocalAdNetwork::IsReady(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it != _units.end() && it->second.state == UnitState::Ready;
}

void LocalAdNetwork::Show(const std::string& adUnitId, const std::string& placement) { Show(adUnitId, placement, _settings.autoPlay); }

void LocalAdNetwork::Show(const std::string& adUnitId, const std::string& placement, bool playsItself) {
    if (!IsReady(adUnitId)) {
        log::Info("ADS :: local network: nothing ready to show for " + adUnitId + " at " + placement);
        RaiseDisplayFailed(adUnitId, placement);
        return;
    }
    _units[adUnitId].state = UnitState::Idle;  // a shown ad is used up
    log::Info("ADS :: local network: showing " + adUnitId + " at " + placement);
    if (!playsItself) return;
    const bool watched = _settings.watchedToEnd;
    Later(_settings.showFrames, [this, adUnitId, placement, watched] { PlayToEnd(adUnitId, placement, watched); });
}

// The order matters to LocalRVService: it drops the show when hidden arrives, so a reward raised
// after that would find no show to mark. An unwatched ad raises just the display failure.
void LocalAdNetwork::PlayToEnd(const std::string& adUnitId, const std::string& placement, bool watched) {
    if (!watched) {
        RaiseDisplayFailed(adUnitId, placement);
        return;
    }
    RaiseDisplayed(adUnitId, placement);
    RaiseRevenuePaid(adUnitId, placement);
    RaiseRewardReceived(adUnitId, placement);
    RaiseHidden(adUnitId, placement);
}

// Raises no loaded callback, and a load still pending for the unit is dropped, because its
// completion expects the Loading state.
void LocalAdNetwork::MakeReady(const std::string& adUnitId) {
    _units[adUnitId].state = UnitState::Ready;
    log::Info("ADS :: local network: " + adUnitId + " made ready");
}

// The state changes before the callback, so the receiver may show the ad at once.
void LocalAdNetwork::RaiseLoaded(const std::string& adUnitId) {
    _units[adUnitId].state = UnitState::Ready;
    log::Info("ADS :: local network: loaded " + adUnitId);
    if (_callbacks.loaded) _callbacks.loaded(adUnitId);
}

// Back to Idle first, so the receiver can start a new load from inside the callback; in the
// Loading state Load would ignore it.
void LocalAdNetwork::RaiseLoadFailed(const std::string& adUnitId) {
    _units[adUnitId].state = UnitState::Idle;
    log::Info("ADS :: local network: load failed for " + adUnitId);
    if (_callbacks.loadFailed) _callbacks.loadFailed(adUnitId);
}

void LocalAdNetwork::RaiseDisplayed(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: displayed " + adUnitId + " at " + placement);
    if (_callbacks.displayed) _callbacks.displayed(InfoOf(adUnitId, placement));
}

void LocalAdNetwork::RaiseDisplayFailed(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: display failed for " + adUnitId + " at " + placement);
    if (_callbacks.displayFailed) _callbacks.displayFailed(InfoOf(adUnitId, placement));
}

void LocalAdNetwork::RaiseClicked(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: clicked " + adUnitId + " at " + placement);
    if (_callbacks.clicked) _callbacks.clicked(InfoOf(adUnitId, placement));
}

void LocalAdNetwork::RaiseHidden(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: closed " + adUnitId + " at " + placement);
    if (_callbacks.hidden) _callbacks.hidden(InfoOf(adUnitId, placement));
}

void LocalAdNetwork::RaiseRewardReceived(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: reward for " + adUnitId + " at " + placement);
    if (_callbacks.rewardReceived) _callbacks.rewardReceived(InfoOf(adUnitId, placement));
}

void LocalAdNetwork::RaiseRevenuePaid(const std::string& adUnitId, const std::string& placement) {
    log::Info("ADS :: local network: revenue paid for " + adUnitId + " at " + placement);
    if (_callbacks.revenuePaid) _callbacks.revenuePaid(InfoOf(adUnitId, placement));
}

}  // namespace campfire

/*
 * Serves rewarded ads through the in-memory LocalAdNetwork. Loads are tracked by ad unit in
 * _loadingAds and shows by placement in _runningAds; the network's callbacks mark or remove the
 * entry, and the result goes to the caller's callback and then to the matching event. With a
 * renderer and a LocalAdPanel the player's actions raise the callbacks, otherwise the network
 * plays the ad itself. Entries are stored before the network is called, because without a
 * CoroutineProviderService results arrive inside the call.
 */
#include "shop/rewarded/LocalRVService.h"

#include "core/consent/CheckConsentCommand.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "shop/rewarded/LocalAdPanel.h"

namespace campfire {

namespace log = engine::log;

LocalRVService::LocalRVService(engine::di::Injector& injector)
    : _injector(injector),
      _network([this](int frames, std::function<void()> action) { return AfterFrames(frames, std::move(action)); }) {
    // Wired once, here: the local network needs no start-up before it can load.
    LocalAdNetwork::Callbacks callbacks;
    callbacks.initialized = [this] { HandleSdkInitialized(); };
    callbacks.loaded = [this](const std::string& id) { HandleLoadResult(id, true); };
    callbacks.loadFailed = [this](const std::string& id) { HandleLoadResult(id, false); };
    callbacks.displayed = [this](const LocalAdNetwork::AdInfo& ad) { HandleDisplayed(ad); };
    callbacks.displayFailed = [this](const LocalAdNetwork::AdInfo& ad) { HandleShowEnded(ad, false); };
    callbacks.clicked = [](const LocalAdNetwork::AdInfo&) {};
    callbacks.hidden = [this](const LocalAdNetwork::AdInfo& ad) { HandleShowEnded(ad, true); };
    callbacks.rewardReceived = [this](const LocalAdNetwork::AdInfo& ad) { HandleRewardReceived(ad); };
    callbacks.revenuePaid = [this](const LocalAdNetwork::AdInfo& ad) { HandleRevenuePaid(ad); };
    _network.SetCallbacks(std::move(callbacks));
}

LocalRVService::~LocalRVService() = default;

void LocalRVService::Init() {
    log::Info("ADS :: init (local ad network)");
    // Consent is the player's stored answer on the consent screen; that screen asks no age, so
    // the player counts as age-restricted.
    auto* preferences = _injector.TryGet<engine::platform::Preferences>();
    // Only a stored 1 counts as consent; a missing key reads as 0, and missing preferences mean
    // no.
    _network.SetUserConsent(preferences && preferences->GetInt(CheckConsentCommand::save_key, 0) == 1);
    _network.SetAgeRestrictedUser(true);
    _network.Initialize();
}

void LocalRVService::ShowDebugger() {
    log::Info("ADS :: show debugger");
    _network.ShowDebugger();
}

void LocalRVService::LoadRewarded(const std::string& adUnitId, LoadCallback callback) {
    if (_network.IsReady(adUnitId)) {
        log::Info("ADS :: load " + adUnitId + ": already ready, nothing to do");
        return;
    }
    log::Info("ADS :: load " + adUnitId);
    // Keeps the callback until HandleLoadResult takes it; stored after Load, it would miss a
    // result that comes at once.
    _loadingAds[adUnitId] = RVLoadData{adUnitId, std::move(callback)};
    _network.Load(adUnitId);
}

void LocalRVService::ShowRewarded(const std::string& adUnitId, const std::string& placement, DisplayCallback callback) {
    if (!_network.IsReady(adUnitId)) {
        // Nothing is shown, and the caller hears so on the next frame like after any failed
        // display: it is never left waiting.
        log::Info("ADS :: show " + adUnitId + " at " + placement + ": no ready ad, nothing shown");
        RVShowData none;
        none.Info.AdUnitId = adUnitId;
        none.Info.Placement = placement;
        none.Callback = std::move(callback);
        Deliver(std::move(none));
        return;
    }
    if (auto running = _runningAds.find(placement); running != _runningAds.end()) {
        // The show still running there ends unrewarded first, so its caller hears of it.
        log::Info("ADS :: show " + adUnitId + " at " + placement + ": a show still running there ends first, unrewarded");
        // Moved out and erased so the placement is free for the new show. Both flags are cleared,
        // even if displayed or reward had already been marked.
        RVShowData first = std::move(running->second);
        _runningAds.erase(running);
        first.Info.IsDisplayed = false;
        first.Info.IsRewardGranted = false;
        Deliver(std::move(first));
    } else {
        log::Info("ADS :: show " + adUnitId + " at " + placement);
    }
    RVShowData show;
    show.Info.AdUnitId = adUnitId;
    show.Info.Placement = placement;
    show.Callback = std::move(callback);
    _runningAds[placement] = std::move(show);
    LocalAdPanel* panel = WindowPanel();
    if (!panel) {
        _network.Show(adUnitId, placement);
        return;
    }
    _network.Show(adUnitId, placement, false);
    // The player's watching or closing raises the network's callbacks.
    std::weak_ptr<LocalRVService*> alive = _self;
    // Wraps a network Raise method for the panel, which can call it after this service is gone:
    // _self is locked on each call, and once it has expired nothing happens. Unit and placement
    // are copied, since the references passed to ShowRewarded may not last that long.
    auto on = [alive](void (LocalAdNetwork::*raise)(const std::string&, const std::string&), std::string unit, std::string where) {
        return [alive, raise, unit = std::move(unit), where = std::move(where)] {
            if (const auto self = alive.lock()) ((**self)._network.*raise)(unit, where);
        };
    };
    LocalAdPanel::Video video;
    video.placement = placement;
    video.displayed = on(&LocalAdNetwork::RaiseDisplayed, adUnitId, placement);
    video.watched = [alive, adUnitId, placement] {
        if (const auto self = alive.lock()) {
            (**self)._network.RaiseRevenuePaid(adUnitId, placement);
            (**self)._network.RaiseRewardReceived(adUnitId, placement);
        }
    };
    video.closed = on(&LocalAdNetwork::RaiseHidden, adUnitId, placement);
    if (!panel->Play(std::move(video))) {
        // One video at a time on the screen: the second one fails to display.
        log::Info("ADS :: the video panel is busy; the show at " + placement + " fails");
        // Goes through the network so that HandleShowEnded removes the entry stored above and
        // reports the failure in the usual way.
        _network.RaiseDisplayFailed(adUnitId, placement);
    }
}

// Null without a runtime, a renderer or a panel in the scenes; ShowRewarded then lets the network
// play by its own settings.
LocalAdPanel* LocalRVService::WindowPanel() {
    auto* runtime = _injector.TryGet<engine::Runtime>();  // a bare runtime in the service's own tests
    if (!runtime || !runtime->GetRenderer()) return nullptr;
    return runtime->Scenes().FindObjectOfType<LocalAdPanel>(true);
}

bool LocalRVService::IsRewardedReady(const std::string& adUnitId) { return _network.IsReady(adUnitId); }

void LocalRVService::HandleSdkInitialized() {
    log::Info("ADS :: sdk ready");
    _onSdkReady.Raise();
}

// A result raised by a script without a request has no entry and goes no further, not even to the
// event. Otherwise the requester's callback hears first and the event's subscribers second.
void LocalRVService::HandleLoadResult(const std::string& adUnitId, bool success) {
    auto it = _loadingAds.find(adUnitId);
    if (it == _loadingAds.end()) {
        log::Info("ADS :: load result for " + adUnitId + " that nobody asked for, ignored");
        return;
    }
    // Out of the map before calling back: the callback may ask for the next load at once.
    RVLoadData load = std::move(it->second);
    _loadingAds.erase(it);
    const RVLoadInfo info{load.AdUnitID, success};
    log::Info("ADS :: loaded " + adUnitId + (success ? ": success" : ": failed"));
    if (load.Callback) load.Callback(info);
    _onRewardedLoad.Raise(info);
}

void LocalRVService::HandleDisplayed(const LocalAdNetwork::AdInfo& ad) {
    auto it = _runningAds.find(ad.Placement);
    if (it != _runningAds.end()) it->second.Info.IsDisplayed = true;
}

// Has to come before the show's end, which removes the entry; after that the reward finds nothing
// to mark. Nothing is granted here: the flag travels with the result.
void LocalRVService::HandleRewardReceived(const LocalAdNetwork::AdInfo& ad) {
    auto it = _runningAds.find(ad.Placement);
    if (it != _runningAds.end()) it->second.Info.IsRewardGranted = true;
}

// Ends a tracked show once: a second end for the same placement finds no entry, so the caller is
// not called twice. A video closed after 2 of 5 seconds reports displayed true and reward false;
// one watched through reports both true.
void LocalRVService::HandleShowEnded(const LocalAdNetwork::AdInfo& ad, bool displayed) {
    auto it = _runningAds.find(ad.Placement);
    if (it == _runningAds.end()) {
        log::Info("ADS :: show end at " + ad.Placement + " that is not tracked, ignored");
        return;
    }
    RVShowData show = std::move(it->second);
    _runningAds.erase(it);
    show.Info.IsDisplayed = displayed;
    log::Info("ADS :: show at " + ad.Placement + (displayed ? " closed" : " failed") +
              (show.Info.IsRewardGranted ? ", reward granted" : ", no reward"));
    Deliver(std::move(show));
}

// Waits a frame so the caller is not called from inside its own ShowRewarded or a network
// callback; without a runner it runs right there. The show is moved into the closure because the
// map no longer holds it.
void LocalRVService::Deliver(RVShowData show) {
    NextFrame([this, show = std::move(show)] {
        if (show.Callback) show.Callback(show.Info);
        _onRewardedDisplay.Raise(show.Info);
    });
}

// Revenue is not tied to a running show: it is reported even when the placement has no entry.
// Without subscribers the record is not built and nothing is logged.
void LocalRVService::HandleRevenuePaid(const LocalAdNetwork::AdInfo& ad) {
    if (!_onRevenueDisplay.HasSubscribers()) return;
    RVRevenueInfo info;
    info.AdUnitIdentifier = ad.AdUnitId;
    info.Currency = "USD";  // the mediation SDK reports revenue in US dollars
    info.NetworkName = ad.NetworkName;
    info.Value = ad.Revenue;
    info.Location = _network.CountryCode();
    log::Info("ADS :: revenue " + std::to_string(info.Value) + " " + info.Currency + " from " + info.NetworkName);
    _onRevenueDisplay.Raise(info);
}

// Looked up on each use, so a service bound later is picked up; the flag keeps the error to one
// log line.
CoroutineProviderService* LocalRVService::Runner() {
    // The stand-in service also runs on a bare runtime (its own tests); reported once below.
    auto* runner = _injector.TryGet<CoroutineProviderService>();
    if (!runner && !_warnedNoRunner) {
        _warnedNoRunner = true;
        log::Error("ADS :: no CoroutineProviderService is bound; ad results are delivered without waiting a frame");
    }
    return runner;
}

// The network's scheduler. For 0 frames or less the runner is not even looked up, and the empty
// subscription leaves nothing to cancel.
engine::Subscription LocalRVService::AfterFrames(int frames, std::function<void()> action) {
    CoroutineProviderService* runner = frames > 0 ? Runner() : nullptr;
    if (!runner) {
        action();
        return {};
    }
    return runner->AfterFrames(frames, std::move(action));
}

void LocalRVService::NextFrame(std::function<void()> action) {
    CoroutineProviderService* runner = Runner();
    if (!runner) {
        action();
        return;
    }
    // The pending call is held by _nextFrame, a member, because the closure from Deliver captures
    // this.
    _nextFrame.Add([runner](std::function<void()> call) { return runner->NextFrame(std::move(call)); }, std::move(action));
}

}  // namespace campfire

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/PendingCalls.h"

namespace campfire {

// Plays the ad mediation SDK on this machine: it takes the same requests (initialise, load,
// ready?, show) and answers through the same callbacks, after frame delays. Engineers and
// tests steer it through Settings, or hold shows open (autoPlay off) and raise the callbacks
// themselves in any order.
class LocalAdNetwork {
public:
    struct Settings {
        bool loadSucceeds = true;
        int loadDelayFrames = 1;
        // Shows end by themselves after showFrames frames; off, they stay open until a test
        // raises their callbacks.
        bool autoPlay = true;
        int showFrames = 1;
        // Watched to the end: displayed, revenue paid, reward received, hidden. Otherwise the
        // display fails.
        bool watchedToEnd = true;
        double revenuePerImpression = 0.01;
        std::string networkName = "Local";
        std::string countryCode = "ZZ";
    };

    // What the callbacks say about one shown ad.
    struct AdInfo {
        std::string AdUnitId;
        std::string Placement;
        std::string NetworkName;
        double Revenue = 0.0;
    };

    struct Callbacks {
        std::function<void()> initialized;
        std::function<void(const std::string& adUnitId)> loaded;
        std::function<void(const std::string& adUnitId)> loadFailed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const AdInfo&)> displayFailed;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&)> hidden;
        std::function<void(const AdInfo&)> rewardReceived;
        std::function<void(const AdInfo&)> revenuePaid;
    };

    // Runs an action after a number of frames (at once for 0 or less); the subscription cancels it.
    using Scheduler = std::function<engine::Subscription(int frames, std::function<void()> action)>;

    explicit LocalAdNetwork(Scheduler scheduler);
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    Settings& GetSettings() { return _settings; }
    // Replaces every callback at once, so a second subscription never doubles them.
    void SetCallbacks(Callbacks callbacks) { _callbacks = std::move(callbacks); }

    // The SDK's requests.
    void SetUserConsent(bool consent);
    void SetAgeRestrictedUser(bool restricted);
    void Initialize();
    void ShowDebugger();
    void Load(const std::string& adUnitId);
    bool IsReady(const std::string& adUnitId) const;
    // Takes the unit's ready ad; without one the display fails at once. An ad that does not play
    // itself (autoPlay off, or a player such as the window's video panel) waits for its callbacks.
    void Show(const std::string& adUnitId, const std::string& placement);
    void Show(const std::string& adUnitId, const std::string& placement, bool playsItself);
    const std::string& CountryCode() const { return _settings.countryCode; }

    // Scripting: an ad that is ready without a load request, and each callback on demand.
    void MakeReady(const std::string& adUnitId);
    void RaiseLoaded(const std::string& adUnitId);
    void RaiseLoadFailed(const std::string& adUnitId);
    void RaiseDisplayed(const std::string& adUnitId, const std::string& placement);
    void RaiseDisplayFailed(const std::string& adUnitId, const std::string& placement);
    void RaiseClicked(const std::string& adUnitId, const std::string& placement);
    void RaiseHidden(const std::string& adUnitId, const std::string& placement);
    void RaiseRewardReceived(const std::string& adUnitId, const std::string& placement);
    void RaiseRevenuePaid(const std::string& adUnitId, const std::string& placement);

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        std::uint64_t load = 0;  // which request a scheduled completion belongs to
    };

    AdInfo InfoOf(const std::string& adUnitId, const std::string& placement) const;
    void Later(int frames, std::function<void()> action);
    void PlayToEnd(const std::string& adUnitId, const std::string& placement, bool watched);

    Scheduler _scheduler;
    Settings _settings;
    Callbacks _callbacks;
    std::unordered_map<std::string, Unit> _units;
    std::uint64_t _nextLoad = 1;
    // Scheduled work outlives nothing: it is cancelled once the network is gone.
    engine::PendingCalls _later;
};

}  // namespace campfire

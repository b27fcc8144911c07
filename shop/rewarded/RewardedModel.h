#pragma once

#include <functional>
#include <string>

#include "config/RewradedConfigJson.h"
#include "core/rewarded/eRewardedPlacement.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/di/Injector.h"
#include "shop/rewarded/RVRecords.h"

namespace campfire {

class AlertsModel;
class AnalyticsModel;
class CoroutineProviderService;
class IRVService;
class NetworkModel;
class StorageModel;
class UiOverlayLoaderController;

// The one door to rewarded videos: whether one can be shown, showing one for a placement behind
// the internet check (or spending an ad ticket in its place), the analytics of each, and what a
// video or a speed-up token takes off a timer. Keeps one video loaded at all times.
class RewardedModel {
public:
    using DisplayCallback = std::function<void(RVDisplayInfo)>;

    // The one rewarded ad unit of the game.
    static constexpr const char* kAdUnitId = "c4f1a7e29b3d5608";

    explicit RewardedModel(engine::di::Injector& injector);
    ~RewardedModel();
    RewardedModel(const RewardedModel&) = delete;
    RewardedModel& operator=(const RewardedModel&) = delete;

    bool CanUseAdTicket() const;
    bool IsAdInProgress() const { return _isAdInProgress; }
    bool IsRewardedReady() const;
    void Init();
    bool IsInitialized() const { return _initialized; }
    IRVService* Service() const { return _service; }

    // Calls back once with the result; a held ticket is spent at once in place of a video.
    void TryShowRewarded(eRewardedPlacement placement, bool canUseAdTicket, DisplayCallback callback);

    int GetRequiredTokensForSkipTime(float timeLeft) const;
    float GetSkipTimeByRV(float totalTime) const;
    int GetMaxRV(float totalTime) const;
    float GetDelimiterForSkipTokens(float timeLeft) const;

    void SendStartAnalytics(const std::string& placement, bool isStarted, bool hasInternet);
    void SendWatchedAnalytics(const std::string& placement, bool isDisplayed, bool isRewardGranted);

    const RewradedConfigJson& Config() const { return _json; }
    // Tuning other than the shipped document's (tests, the debug console).
    void ApplyConfig(const RewradedConfigJson& json) { _json = json; }

    // A video finished loading, or a shown one ended.
    engine::Event<> OnRewardedStatusChanged;

private:
    void OnSdkInited();
    void LoadRewarded();
    void OnRewardedLoad(const RVLoadInfo& info);
    void OnRewardedDisplay(const RVDisplayInfo& info);
    RVDisplayInfo Result(eRewardedPlacement placement) const;

    engine::di::Injector& _injector;
    IRVService* _service = nullptr;
    StorageModel& _storage;
    NetworkModel* _network = nullptr;
    AnalyticsModel* _analytics = nullptr;
    RewradedConfigJson _json;
    bool _isAdInProgress = false;
    bool _initialized = false;
    engine::Subscription _sdkReady, _loaded, _displayed;
    engine::Subscription _retry, _reload;
    // Continuations of a show die with the model.
    std::shared_ptr<RewardedModel*> _self = std::make_shared<RewardedModel*>(this);
};

}  // namespace campfire

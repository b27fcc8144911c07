#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/di/Injector.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalAdNetwork.h"

namespace campfire {

class CoroutineProviderService;
class LocalAdPanel;

// Rewarded videos from the local ad network: the mediation contract (shows tracked by
// placement text, loads by ad unit, display results on the next frame of the main loop) with
// no SDK behind it. Frame delays run on the CoroutineProviderService, looked up when first
// needed so that it may be bound after this service is made.
class LocalRVService final : public IRVService {
public:
    explicit LocalRVService(engine::di::Injector& injector);
    ~LocalRVService() override;
    LocalRVService(const LocalRVService&) = delete;
    LocalRVService& operator=(const LocalRVService&) = delete;

    engine::Event<>& OnSdkReady() override { return _onSdkReady; }
    engine::Event<RVLoadInfo>& OnRewardedLoad() override { return _onRewardedLoad; }
    engine::Event<RVDisplayInfo>& OnRewardedDisplay() override { return _onRewardedDisplay; }
    engine::Event<RVRevenueInfo>& OnRevenueDisplay() override { return _onRevenueDisplay; }

    void Init() override;
    void ShowDebugger() override;
    void LoadRewarded(const std::string& adUnitId, LoadCallback callback) override;
    using IRVService::ShowRewarded;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement, DisplayCallback callback) override;
    bool IsRewardedReady(const std::string& adUnitId) override;

    // The stand-in SDK, for engineers and tests to steer.
    LocalAdNetwork& Network() { return _network; }
    // Where a window draws the game, its videos play on the panel of the rewarded-video module
    // (the player watches or closes them); elsewhere (headless, tests without a renderer) they
    // play themselves as the network's settings say. None: no panel, or nothing draws.
    LocalAdPanel* WindowPanel();

private:
    struct RVShowData {
        RVDisplayInfo Info;
        DisplayCallback Callback;
    };
    struct RVLoadData {
        std::string AdUnitID;
        LoadCallback Callback;
    };

    // The SDK's callbacks.
    void HandleSdkInitialized();
    void HandleLoadResult(const std::string& adUnitId, bool success);
    void HandleDisplayed(const LocalAdNetwork::AdInfo& ad);
    void HandleRewardReceived(const LocalAdNetwork::AdInfo& ad);
    void HandleShowEnded(const LocalAdNetwork::AdInfo& ad, bool displayed);
    void HandleRevenuePaid(const LocalAdNetwork::AdInfo& ad);
    // The show's end reaches its caller and the listeners on the next frame.
    void Deliver(RVShowData show);

    engine::Subscription AfterFrames(int frames, std::function<void()> action);
    void NextFrame(std::function<void()> action);
    // Looked up on every use: it may be bound late, or replaced.
    CoroutineProviderService* Runner();

    engine::di::Injector& _injector;
    engine::Event<> _onSdkReady;
    engine::Event<RVLoadInfo> _onRewardedLoad;
    engine::Event<RVDisplayInfo> _onRewardedDisplay;
    engine::Event<RVRevenueInfo> _onRevenueDisplay;
    std::unordered_map<std::string, RVShowData> _runningAds;  // by placement text
    std::unordered_map<std::string, RVLoadData> _loadingAds;  // by ad unit id
    engine::PendingCalls _nextFrame;  // results waiting for the next frame die with the service
    bool _warnedNoRunner = false;
    LocalAdNetwork _network;
    // The panel's calls into the network end quietly once the service is gone.
    std::shared_ptr<LocalRVService*> _self = std::make_shared<LocalRVService*>(this);
};

}  // namespace campfire

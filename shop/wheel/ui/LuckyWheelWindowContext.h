#pragma once

namespace campfire {

class AudioService;
class ConfigsProviderService;
class RewardedLuckyWheelModel;
class RewardedModel;
class ShowAdWithResultSignal;
class StorageModel;

// What the wheel window and its slots reach, filled when the window is injected.
struct LuckyWheelWindowContext {
    AudioService* Audio = nullptr;
    RewardedLuckyWheelModel* Wheel = nullptr;
    RewardedModel* Rewarded = nullptr;
    StorageModel* Storage = nullptr;
    ConfigsProviderService* Configs = nullptr;
    ShowAdWithResultSignal* ShowAd = nullptr;
};

}  // namespace campfire

#pragma once

namespace campfire {

class AudioService;
class ConfigsProviderService;
class IRewardedTimeSkips;
class PickaxeModel;
class PickaxeSkipBossCooldownSignal;
class PickaxeStartBossFightSignal;
class StorageModel;
class WindowsService;

// What the boss popup reaches, filled when it opens; any may be missing: the popup then does less.
struct PickaxeBossPopupContext {
    campfire::AudioService* AudioService = nullptr;
    campfire::WindowsService* WindowsService = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
    // Bound by the shop, above the expedition; none: no video skip.
    campfire::IRewardedTimeSkips* RewardedModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::PickaxeStartBossFightSignal* PickaxeStartBossFightSignal = nullptr;
    campfire::PickaxeSkipBossCooldownSignal* PickaxeSkipBossCooldownSignal = nullptr;
};

}  // namespace campfire

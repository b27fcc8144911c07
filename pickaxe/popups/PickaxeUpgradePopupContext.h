#pragma once

namespace campfire {

class AudioService;
class IRewardedTimeSkips;
class PickaxeModel;
class PickaxeReduceUpgradeTimeSignal;
class PickaxeSkipUpgradeSignal;
class PickaxeStartUpgradeSignal;
class StorageModel;
class WindowsService;

// What the upgrade popup reaches, filled when it opens; any may be missing: the popup then does less.
struct PickaxeUpgradePopupContext {
    campfire::AudioService* AudioService = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    // Bound by the shop, above the expedition; none: no token price and no video skip.
    campfire::IRewardedTimeSkips* RewardedModel = nullptr;
    campfire::WindowsService* WindowsService = nullptr;
    campfire::PickaxeStartUpgradeSignal* PickaxeStartUpgradeSignal = nullptr;
    campfire::PickaxeSkipUpgradeSignal* PickaxeSkipUpgradeSignal = nullptr;
    campfire::PickaxeReduceUpgradeTimeSignal* PickaxeReduceUpgradeTimeSignal = nullptr;
};

}  // namespace campfire

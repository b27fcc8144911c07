#pragma once

namespace campfire {

class AlertsModel;
class AudioService;
class ConfigsProviderService;
class CraftSlotClearSigmal;
class CraftSlotPurchaseSignal;
class IRewardedTimeSkips;
class ITutorialProgress;
class ResourcesCraftingModel;
class ResourcesModel;
class SkipResourceCraftTimeSignal;
class StorageModel;
class WindowsService;

// What the crafting window and its slot views reach, filled when the window opens; null once it closes.
struct ResourcesCraftingWindowContext {
    ResourcesModel* Resources = nullptr;
    ResourcesCraftingModel* Crafting = nullptr;
    StorageModel* Storage = nullptr;
    IRewardedTimeSkips* Rewarded = nullptr;
    AlertsModel* Alerts = nullptr;
    WindowsService* Windows = nullptr;
    ConfigsProviderService* Configs = nullptr;
    AudioService* Audio = nullptr;
    ITutorialProgress* Tutorials = nullptr;
    SkipResourceCraftTimeSignal* SkipCraftTime = nullptr;
    CraftSlotPurchaseSignal* SlotPurchase = nullptr;
    CraftSlotClearSigmal* SlotClear = nullptr;
};

}  // namespace campfire

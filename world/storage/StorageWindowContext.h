#pragma once

namespace campfire {

class AudioService;
class IStorageTabLocks;
class ITutorialProgress;
class ResourcesModel;
class SellResourceSignal;

// What the storage window hands to its tabs and its sales panel, filled when it is injected.
// Crafting and the tutorials sit above this folder: their answers come through the ports they
// bind here (the tab locks, the tutorial progress).
struct StorageWindowContext {
    ResourcesModel* Resources = nullptr;
    SellResourceSignal* Sell = nullptr;
    IStorageTabLocks* Crafting = nullptr;
    AudioService* Audio = nullptr;
    ITutorialProgress* Tutorials = nullptr;
};

}  // namespace campfire

#pragma once

namespace campfire {

class AudioService;
class ConfigsProviderService;
class MapFacilitiesModel;
class PurchaseShopOfferSignal;
class RewardedModel;
class ShopModel;
class StorageModel;
class TutorialModel;
class WindowsService;

// What the shop window hands to its bar, tabs, sections and items, filled when it opens; none of
// them holds models of its own.
struct ShopWindowContext {
    ShopModel* Shop = nullptr;
    ConfigsProviderService* Configs = nullptr;
    WindowsService* Windows = nullptr;
    StorageModel* Storage = nullptr;
    RewardedModel* Rewarded = nullptr;
    MapFacilitiesModel* Facilities = nullptr;
    PurchaseShopOfferSignal* Purchase = nullptr;
    AudioService* Audio = nullptr;
    TutorialModel* Tutorials = nullptr;
};

}  // namespace campfire

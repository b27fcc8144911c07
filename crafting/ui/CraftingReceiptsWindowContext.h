#pragma once

namespace campfire {

class AudioService;
class ConfigsProviderService;
class CraftReceiptPurchaseSignal;
class CraftSlotSetReceiptSigmal;
class ITutorialProgress;
class ResourcesCraftingModel;
class ResourcesModel;
class StorageModel;

// What the recipe list and its rows reach, filled when the list opens.
struct CraftingReceiptsWindowContext {
    ResourcesModel* Resources = nullptr;
    StorageModel* Storage = nullptr;
    ResourcesCraftingModel* Crafting = nullptr;
    ConfigsProviderService* Configs = nullptr;
    CraftReceiptPurchaseSignal* ReceiptPurchase = nullptr;
    CraftSlotSetReceiptSigmal* SetReceipt = nullptr;
    AudioService* Audio = nullptr;
    ITutorialProgress* Tutorials = nullptr;
};

}  // namespace campfire

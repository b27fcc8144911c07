/*
 * Declares a window that handles its offer itself instead of deriving from AShopOfferPopup.
 * ReadFields fills the scene references and Inject the services before the window opens; the scene
 * references may stay null and are checked before use.
 */
#pragma once

#include <map>
#include <vector>

#include "base/enums/eGachaItemRarity.h"
#include "engine/core/Subscription.h"
#include "shop/popups/LootBoxOfferPopupRequest.h"
#include "shop/popups/ShopOfferPopupPrice.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class LootBoxesModel;
class LootboxDropLine;
class PurchaseShopOfferSignal;
class ShopModel;
class ShopOffer;
class StorageModel;
class UIButtonComponent;

// What a loot box of the shop can drop, by rarity, and its buy button (none for the free box,
// which the popup only describes).
class LootBoxOfferPopup : public AWindowWithArgs<LootBoxOfferPopupRequest> {
public:
    static void ReadFields(LootBoxOfferPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::Label* titleText = nullptr;
    engine::Image* lootBoxImage = nullptr;
    // Switched off as a whole for a free or missing offer.
    engine::SceneObject* buttonRoot = nullptr;
    ShopOfferPopupPrice price;
    UIButtonComponent* closeButton = nullptr;
    // Each line tells its own rarity, so their order here does not matter; null entries are
    // skipped.
    std::vector<LootboxDropLine*> rarities;

    void SetData();
    void UpdateRarity();
    void OnBuyButtonClick();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    // Taken from the request on each opening and not owned.
    ShopOffer* _offer = nullptr;
    // Raw values as the model gives them, before they are scaled to percentages.
    std::map<eGachaItemRarity, float> _dropChances;
    ConfigsProviderService* _configs = nullptr;
    StorageModel* _storage = nullptr;
    PurchaseShopOfferSignal* _purchase = nullptr;
    LootBoxesModel* _lootBoxes = nullptr;
    ShopModel* _shop = nullptr;
    engine::Subscription _close;
};

}  // namespace campfire

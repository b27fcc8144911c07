/*
 * Runs the loot-box popup from opening to purchase. Opening copies the offer out of the window
 * arguments, SetData fills the view and binds or drops the price button, and UpdateRarity turns
 * the box's drop values into percentages. A tap dispatches the purchase and closes the popup;
 * closing releases the price and close-button subscriptions, whose handlers hold this popup.
 */
#include "shop/popups/LootBoxOfferPopup.h"

#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void LootBoxOfferPopup::ReadFields(LootBoxOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("titleText", c.titleText);
    f.ReadRef("lootBoxImage", c.lootBoxImage);
    f.ReadObject("buttonRoot", c.buttonRoot);
    c.price.ReadFields(f);
    f.ReadRef("closeButton", c.closeButton);
    f.ReadRefs("rarities", c.rarities);
}

void LootBoxOfferPopup::Inject(engine::di::Injector& injector) {
    _configs = injector.TryGet<ConfigsProviderService>();
    _storage = injector.TryGet<StorageModel>();
    _purchase = injector.TryGet<PurchaseShopOfferSignal>();
    _lootBoxes = injector.TryGet<LootBoxesModel>();
    _shop = injector.TryGet<ShopModel>();
}

void LootBoxOfferPopup::Uninject() {
    _configs = nullptr;
    _storage = nullptr;
    _purchase = nullptr;
    _lootBoxes = nullptr;
    _shop = nullptr;
}

void LootBoxOfferPopup::OnOpened() {
    _offer = WindowArgs ? WindowArgs->Offer : nullptr;
    // Drops the subscription of an earlier opening, so a popup without a close button keeps none.
    _close.Reset();
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
    SetData();
}

void LootBoxOfferPopup::OnBeforeClose() {
    price.Unbind();
    _close.Reset();
}

void LootBoxOfferPopup::SetData() {
    if (titleText) titleText->text = _offer ? _offer->Name() : std::string();
    if (lootBoxImage && _offer) lootBoxImage->sprite = _offer->Icon();
    // A missing offer is treated like a free one: the button is hidden and nothing stays bound to
    // it.
    const bool informOnly = !_offer || _offer->Type() == eShopOfferType::Free;
    if (buttonRoot) buttonRoot->SetActive(!informOnly);
    if (informOnly) price.Unbind();
    else price.Bind(_offer, _storage, _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr, [this] { OnBuyButtonClick(); });
    UpdateRarity();
}

// Shows each rarity's share of the total, so the drop values need not add up to 1 or 100: values 3
// and 1 give a total of 4 and read 75 and 25. A rarity without a positive value reads 0, and so
// does every line when there is no offer or no loot-box model, because the map is then empty.
void LootBoxOfferPopup::UpdateRarity() {
    _dropChances.clear();
    if (_offer && _lootBoxes) _dropChances = _lootBoxes->GetLootBoxDropChances(_offer->GetFirstReward().LootBoxType);
    float total = 0.f;
    // The total covers rarities that have no line too, so the lines shown can add up to less than
    // 100.
    for (const auto& [rarity, value] : _dropChances) total += value;
    for (LootboxDropLine* line : rarities) {
        if (!line) continue;
        const auto it = _dropChances.find(line->Rarity());
        line->SetData(it != _dropChances.end() && it->second > 0.f && total > 0.f ? it->second / total * 100.f : 0.f);
    }
}

void LootBoxOfferPopup::OnBuyButtonClick() {
    if (!_offer || !_purchase) return;
    _purchase->Dispatch(PurchaseShopOfferData{_offer, price.TapTransform(Object())});
    Close();
}

}  // namespace campfire

/*
 * Draws the price part of a card and answers the questions about purchase type and affordability
 * that the cards use for their buttons. Show picks between the fixed label and the amount with its
 * currency icon. The other methods are static and keep no state of the card.
 */
#include "shop/ui/ShopItemPrice.h"

#include "base/enums/eOfferPurchaseType.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopOffer.h"
#include "world/storage/StorageModel.h"

namespace campfire {

bool ShopItemPrice::IsGameCurrency(const ShopOffer& offer) { return offer.PurchaseData().Type == eOfferPurchaseType::GameCurrency; }

bool ShopItemPrice::IsDirect(const ShopOffer& offer) { return offer.PurchaseData().Type == eOfferPurchaseType::Direct; }

bool ShopItemPrice::CanAfford(const ShopOffer& offer, StorageModel* storage) {
    // The checks run left to right, so a null storage is never called and a Direct offer gives
    // false without a balance lookup. Callers must therefore test for Direct offers separately.
    return storage && IsGameCurrency(offer) && storage->CanTake(offer.PurchaseData().CurrencyType, offer.PurchaseData().Amount);
}

const std::string& ShopItemPrice::CurrencyIcon(const ConfigsProviderService* configs, int currency) {
    // Static because the method returns a reference: a local string would be gone before the
    // caller could read it. It serves whenever there are no configs or no icon table.
    static const std::string none;
    const auto* icons = configs ? configs->Get<CurrencyIconsConfig>() : nullptr;
    return icons ? icons->Icons.GetSprite(static_cast<eStorageItem>(currency)) : none;
}

void ShopItemPrice::Show(const ShopOffer& offer, const ConfigsProviderService* configs) {
    const bool direct = IsDirect(offer);
    // Both groups are set on every call, so a card reused for an offer of the other type doesn't
    // keep the old price beside the new one.
    if (priceLabelGroup) priceLabelGroup->SetActive(direct);
    if (priceGroup) priceGroup->SetActive(!direct);
    if (direct) {
        if (priceLabelText) priceLabelText->text = kDirectPriceText;
        return;
    }
    const auto& purchase = offer.PurchaseData();
    if (priceText) priceText->text = TextFormatterExtensions::exToIdleFormat(purchase.Amount, 1, 1);
    if (priceIcon) {
        // A currency without an icon (a video offer's) shows the amount alone, not a blank square.
        priceIcon->sprite = CurrencyIcon(configs, static_cast<int>(purchase.CurrencyType));
        priceIcon->Object().SetActive(!priceIcon->sprite.empty());
    }
}

}  // namespace campfire

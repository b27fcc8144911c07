/*
 * Binds one offer at a time to a buy button and its price display. Bind chooses between the
 * currency group and the plain price label, subscribes to taps and, for a currency price, to
 * wallet changes, then sets the button's state. Unbind ends both subscriptions and forgets the
 * offer; the owner calls it on closing.
 */
#include "shop/popups/ShopOfferPopupPrice.h"

#include "base/format/TextFormatterExtensions.h"
#include "config/CurrencyIconsConfig.h"
#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopItemPrice.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisuals.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ShopOfferPopupPrice::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("button", button);
    f.ReadRef("buttonVisual", buttonVisual);
    f.ReadRef("priceText", priceText);
    f.ReadObject("currencyPriceGroup", currencyPriceGroup);
    f.ReadRef("currencyPriceText", currencyPriceText);
    f.ReadRef("currencyPriceImage", currencyPriceImage);
}

bool ShopOfferPopupPrice::IsGameCurrency() const { return _offer && ShopItemPrice::IsGameCurrency(*_offer); }

void ShopOfferPopupPrice::Bind(const ShopOffer* offer, StorageModel* storage, const CurrencyIconsConfig* icons,
                               std::function<void()> onBuy) {
    // Rebinding without this would leave the previous offer's currency subscription in place when
    // the new offer has no currency price.
    Unbind();
    _offer = offer;
    _storage = storage;
    // Reads _offer, so it has to follow the assignment above.
    const bool currency = IsGameCurrency();
    if (currencyPriceGroup) currencyPriceGroup->SetActive(currency);
    if (priceText) priceText->Object().SetActive(offer && !currency);
    if (offer && currency) {
        // The amount and icon are written once here; later wallet changes only touch the button.
        const auto& price = offer->PurchaseData();
        if (currencyPriceText) currencyPriceText->text = TextFormatterExtensions::exToIdleFormat(price.Amount, 1, 1);
        if (currencyPriceImage && icons) currencyPriceImage->sprite = icons->Icons.GetSprite(price.CurrencyType);
        if (storage)
            _currency = storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
                // Changes to other currencies are ignored, as they cannot affect this price.
                if (_offer && item == _offer->PurchaseData().CurrencyType) CheckButtonsState();
            });
    } else if (priceText) {
        priceText->text = ShopItemPrice::kDirectPriceText;
    }
    // With no offer the tap stays unbound, besides the button being inactive.
    if (button && offer) _click = button->OnClicked.Subscribe(std::move(onBuy));
    CheckButtonsState();
}

engine::Transform* ShopOfferPopupPrice::TapTransform(engine::SceneObject& popup) const {
    return button ? &button->Object().GetTransform() : &popup.GetTransform();
}

// Can be called repeatedly or before any Bind. The button keeps its last look until
// CheckButtonsState runs again.
void ShopOfferPopupPrice::Unbind() {
    _click.Reset();
    _currency.Reset();
    _offer = nullptr;
    _storage = nullptr;
}

void ShopOfferPopupPrice::CheckButtonsState() {
    // An offer without a currency price is active whatever the wallet holds.
    const bool active = _offer && (!IsGameCurrency() || ShopItemPrice::CanAfford(*_offer, _storage));
    if (button) button->SetInteractivity(active);
    // Comes after the interactivity change so that the look matches the new state.
    if (buttonVisual) buttonVisual->ApplyInteractableLook();
}

}  // namespace campfire

/*
 * Puts a loot box offer on a card with a buy button and an info button. SetData draws icon, title
 * and price; both it and UpdateData then renew the currency subscription and the button state. For
 * an offer paid in game currency, each change of that currency in storage checks again whether the
 * price can be paid. A tap on buy dispatches the purchase signal, and a tap on info requests a
 * popup.
 */
#include "shop/ui/ShopItemLootBox.h"

#include <memory>

#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopOffer.h"
#include "shop/popups/LootBoxOfferPopupRequest.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void ShopItemLootBox::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfoClick(); });
}

void ShopItemLootBox::OnDestroy() {
    // All three handlers capture this card, so they are released before it goes away.
    _click.Reset();
    _info.Reset();
    _currency.Reset();
}

void ShopItemLootBox::SetData(ShopOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    if (icon) icon->sprite = offer.Icon();
    if (titleText) {
        titleText->Object().SetActive(offer.ShowTitle());
        titleText->text = offer.Name();
    }
    price.Show(offer, _context.Configs);
    Subscribe();
    UpdateButtonState();
}

void ShopItemLootBox::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    _context = context;
    // The new context may carry a different storage, so the subscription is made again rather than
    // kept.
    Subscribe();
    UpdateButtonState();
}

void ShopItemLootBox::Subscribe() {
    _currency.Reset();
    if (!_offer || !_context.Storage || !ShopItemPrice::IsGameCurrency(*_offer)) return;
    // The currency is copied into the handler, which compares it with the changed one without
    // reading the offer again.
    const eStorageItem currency = _offer->PurchaseData().CurrencyType;
    _currency = _context.Storage->OnCurrencyUpdated.Subscribe([this, currency](eStorageItem changed) {
        if (changed == currency) UpdateButtonState();
    });
}

void ShopItemLootBox::UpdateButtonState() {
    if (!button || !_offer) return;
    // A game-currency offer without a storage in the context leaves the button disabled. A Direct
    // offer is always enabled, and any other type keeps the button's last state.
    if (ShopItemPrice::IsGameCurrency(*_offer))
        button->SetInteractivity(ShopItemPrice::CanAfford(*_offer, _context.Storage));
    else if (ShopItemPrice::IsDirect(*_offer))
        button->SetInteractivity(true);
}

void ShopItemLootBox::OnClick() {
    // Without an offer or a purchase signal the tap does nothing, not even play the sound.
    if (!_offer || !_context.Purchase) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

void ShopItemLootBox::OnInfoClick() {
    if (!_offer || !_context.Windows) return;
    auto request = std::make_shared<LootBoxOfferPopupRequest>();
    // The popup gets the same offer pointer as the card, not a copy.
    request->Offer = _offer;
    _context.Windows->RequestWindow(request);
}

}  // namespace campfire

/*
 * Fills a shop card with an offer's icon, reward, title, price and first-purchase badge, and
 * dispatches a purchase on a tap. SetData binds the offer and a copy of the context; UpdateData
 * then redraws only the reward and the button, and does nothing before an offer is bound. While
 * the offer costs game currency, a storage subscription keeps the button in step with the player's
 * balance. The tutorial state swaps the price for the free look and overrides that balance check.
 */
#include "shop/ui/ShopItemConsumable.h"

#include <cmath>

#include "base/enums/eOfferRewardType.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/storage/StorageModel.h"

namespace campfire {

std::string ShopItemConsumable::FormatCount(float amount) {
    // The sum is made in double because a float sum can itself round up: 0.49999997f plus 0.5
    // would become 1 in float, but stays below 1 here and gives "x0". 2.5 gives "x3", and -2.5
    // gives "x-2".
    return "x" + std::to_string(static_cast<long long>(std::floor(static_cast<double>(amount) + 0.5)));
}

void ShopItemConsumable::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
}

void ShopItemConsumable::OnDestroy() {
    _click.Reset();
    _currency.Reset();
}

void ShopItemConsumable::SetData(ShopOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    if (icon) icon->sprite = offer.Icon();
    ShowReward();
    if (titleText) {
        titleText->Object().SetActive(offer.ShowTitle());
        titleText->text = offer.Name();
    }
    price.Show(offer, _context.Configs);
    SubscribeCurrency();
    UpdateButtonState();
    ShowFirstPurchase();
}

void ShopItemConsumable::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    _context = context;
    ShowReward();
    UpdateButtonState();
    SubscribeCurrency();
}

void ShopItemConsumable::Unsubscribe() { _currency.Reset(); }

void ShopItemConsumable::ShowReward() {
    if (!valueText || !_offer) return;
    const auto& reward = _offer->GetFirstReward();
    // A formula reward has its amount worked out by the shop model; without a model the card falls
    // back to the fixed amount.
    if (reward.RewardType == eOfferRewardType::SoftFormula && _context.Shop)
        valueText->text = TextFormatterExtensions::exToIdleFormat(_context.Shop->GetSoftRewardByFormula(*_offer), 1, 1);
    else
        valueText->text = FormatCount(reward.Amount);
}

void ShopItemConsumable::SubscribeCurrency() {
    // The old handler goes first, so a card given another offer or storage stops reacting to the
    // previous one. It stays unsubscribed if the new offer isn't paid in game currency.
    _currency.Reset();
    if (!_offer || !_context.Storage || !ShopItemPrice::IsGameCurrency(*_offer)) return;
    const eStorageItem currency = _offer->PurchaseData().CurrencyType;
    _currency = _context.Storage->OnCurrencyUpdated.Subscribe([this, currency](eStorageItem changed) {
        if (changed == currency) UpdateButtonState();
    });
}

void ShopItemConsumable::UpdateButtonState() {
    if (!button || !_offer) return;
    // In the tutorial the button works even when the balance is too small. Outside it, a missing
    // storage counts as not affordable. An offer of any other purchase type than these two leaves
    // the button as it was.
    if (ShopItemPrice::IsGameCurrency(*_offer))
        button->SetInteractivity(_isTutorialState || ShopItemPrice::CanAfford(*_offer, _context.Storage));
    else if (ShopItemPrice::IsDirect(*_offer))
        button->SetInteractivity(true);
}

void ShopItemConsumable::ShowFirstPurchase() {
    if (!firstPurchase || !_offer) return;
    // The badge needs both a first purchase of this offer type and a bonus on the offer; without a
    // shop model it stays hidden.
    const bool show = _context.Shop && _context.Shop->IsOfferTypePurchaseFirstTime(*_offer) && _offer->HasFirstPurchaseBonus();
    firstPurchase->SetActive(show);
    if (!show) return;
    const auto [currency, bonus] = _offer->GetFirstPurchaseBonus();
    if (firstPurchaseText) firstPurchaseText->text = "+" + TextFormatterExtensions::exToIdleFormat(bonus, 1, 1);
    if (firstPurchaseIcon) firstPurchaseIcon->sprite = ShopItemPrice::CurrencyIcon(_context.Configs, static_cast<int>(currency));
}

void ShopItemConsumable::HideFirstPurchase() {
    if (firstPurchase) firstPurchase->SetActive(false);
}

void ShopItemConsumable::SetTutorialState(bool state) {
    _isTutorialState = state;
    // Leaving the tutorial brings the amount back only for offers that aren't Direct, since those
    // show their label group instead. That label group isn't touched here.
    if (price.priceGroup) price.priceGroup->SetActive(!state && !(_offer && ShopItemPrice::IsDirect(*_offer)));
    if (freePriceGroup) freePriceGroup->SetActive(state);
    if (state && _context.Tutorials)
        _context.Tutorials->AddTutorialButtonMarkerComponent(root ? *root : Object(), button, kTutorialMarker);
    UpdateButtonState();
}

void ShopItemConsumable::OnClick() {
    // Checked before the sound, so a tap that can't lead to a purchase is silent.
    if (!_offer || !_context.Purchase) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

}  // namespace campfire

/*
 * Shows a daily offer in the layout that matches its number of rewards and dispatches a purchase
 * on a tap. SetData does all the drawing; UpdateData only takes a new context and enables the
 * button again. Affordability isn't checked on this card, so it needs no currency subscription.
 */
#include "shop/ui/ShopItemDaily.h"

#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/ui/ShopOfferReward.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void ShopItemDaily::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
}

void ShopItemDaily::OnDestroy() { _click.Reset(); }

void ShopItemDaily::SetData(ShopOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    const auto& rewards = offer.GetRewards();
    const std::size_t count = rewards.size();
    // Exactly one group shows for one to three rewards; with none, or with four or more, all three
    // are hidden and no reward is filled.
    if (oneItemGroup) oneItemGroup->SetActive(count == 1);
    if (twoItemsGroup) twoItemsGroup->SetActive(count == 2);
    if (threeItemsGroup) threeItemsGroup->SetActive(count == 3);
    auto fill = [&](ShopOfferReward* widget, std::size_t i) {
        if (!widget) return;
        // The model's picture for this currency and amount is preferred; when it returns null, or
        // there is no model, the plain currency icon is used.
        const std::string* sprite = _context.Shop ? _context.Shop->GetOfferRewardIconByValue(rewards[i].CurrencyType, rewards[i].Amount) : nullptr;
        widget->SetData(sprite ? *sprite : ShopItemPrice::CurrencyIcon(_context.Configs, static_cast<int>(rewards[i].CurrencyType)),
                        rewards[i].Amount);
    };
    if (count == 1) fill(oneItemReward, 0);
    const auto& slots = count == 2 ? twoItemsRewards : threeItemsRewards;
    // Both limits matter: three rewards with only two slots fill slots 0 and 1 and skip the third,
    // while two rewards never read a third entry.
    if (count == 2 || count == 3)
        for (std::size_t i = 0; i < count && i < slots.size(); ++i) fill(slots[i], i);
    price.Show(offer, _context.Configs);
    if (button) button->SetInteractivity(true);
}

void ShopItemDaily::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    _context = context;
    if (button) button->SetInteractivity(true);
}

void ShopItemDaily::OnClick() {
    if (!_offer || !_context.Purchase) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

}  // namespace campfire

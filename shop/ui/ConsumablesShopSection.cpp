/*
 * Keeps one item per offer across refills: an offer already shown has its item updated, and one
 * without an item gets a new one. Every fill also decides again which item carries the tutorial
 * state. First purchase events from the shop model are passed on to the items of the purchased
 * type until Unsubscribe.
 */
#include "shop/ui/ConsumablesShopSection.h"

#include "base/enums/eOfferRewardType.h"
#include "base/enums/eTutorials.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/ShopItemConsumable.h"

namespace campfire {

void ConsumablesShopSection::SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool /*isInitialized*/) {
    _context = context;
    // Cleared on every fill, so the first coin pack in the order of the offers can claim the
    // tutorial state again.
    _tutorialItemChecked = false;
    for (auto* offer : offers) {
        ShopItemConsumable* item = nullptr;
        for (auto* shown : _items)
            if (shown->Offer() == offer) item = shown;
        if (item) {
            item->UpdateData(context);
        } else {
            item = MakeItem<ShopItemConsumable>();
            if (!item) break;
            item->SetData(*offer, context);
            _items.push_back(item);
        }
        CheckTutorial(*item);
    }
    _firstPurchase.Reset();
    if (_context.Shop)
        _firstPurchase = _context.Shop->OnOfferPurchasedFirstTime.Subscribe([this](eShopOfferType type) { OnOfferPurchasedFirstTime(type); });
}

void ConsumablesShopSection::CheckTutorial(ShopItemConsumable& item) {
    const ShopOffer* offer = item.Offer();
    const bool coinPack = offer && offer->GetFirstReward().CurrencyType == eStorageItem::Soft;
    // The first coin pack claims the check even when the tutorial is not active, which also turns
    // an old tutorial state off. With coin packs A and B in that order, A takes this branch and B
    // the next one, which clears a state B may still hold.
    if (coinPack && !_tutorialItemChecked) {
        _tutorialItemChecked = true;
        item.SetTutorialState(_context.Tutorials && _context.Tutorials->IsTutorialActive(eTutorials::T11_ShopIntroduction));
    } else if (item.IsTutorialState()) {
        item.SetTutorialState(false);
    }
}

void ConsumablesShopSection::OnOfferPurchasedFirstTime(eShopOfferType type) {
    for (auto* item : _items)
        if (item->Offer() && item->Offer()->Type() == type) item->HideFirstPurchase();
}

void ConsumablesShopSection::Unsubscribe() {
    for (auto* item : _items) item->Unsubscribe();
    _firstPurchase.Reset();
}

}  // namespace campfire

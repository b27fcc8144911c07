#include "shop/ui/FreeOfferShopSection.h"

#include "shop/ui/ShopFreeOfferItem.h"

namespace campfire {

void FreeOfferShopSection::SetItems(const std::vector<ShopFreeOffer*>& offers, const ShopWindowContext& context, bool isInitialized) {
    // A refill updates the items it holds; an offer it has no item for yet (one unlocked since)
    // gets one, so a later opening never duplicates nor misses an item.
    (void)isInitialized;
    for (auto* offer : offers) {
        ShopFreeOfferItem* item = nullptr;
        for (auto* shown : _items)
            if (shown->Offer() == offer) item = shown;
        if (!item) {
            item = MakeItem<ShopFreeOfferItem>();
            if (!item) return;
            item->SetData(*offer, context);
            _items.push_back(item);
        }
        item->UpdateData(context);
    }
}

void FreeOfferShopSection::Unsubscribe() {
    for (auto* item : _items) item->Unsubscribe();
}

}  // namespace campfire

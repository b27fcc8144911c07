/*
 * Matches offers to items by pointer, so a refill refreshes what is shown and makes items only for
 * offers without one. An item that reports its removal is dropped together with its subscription.
 */
#include "shop/ui/OfflineOfferShopSection.h"

#include "shop/ui/ShopItemOfflineOffer.h"

namespace campfire {

void OfflineOfferShopSection::SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool /*isInitialized*/) {
    for (auto* offer : offers) {
        ShopItemOfflineOffer* item = nullptr;
        for (auto* shown : _items)
            if (shown->Offer() == offer) item = shown;
        if (item) {
            item->Refresh();
            continue;
        }
        item = MakeItem<ShopItemOfflineOffer>();
        if (!item) return;
        item->SetData(*offer, context.Shop, false);
        _items.push_back(item);
        // Added right after its item so that both lists grow in step; DropItem is given the two
        // together.
        _removed.push_back(item->OnRemoved.Subscribe([this](ShopItemOfflineOffer& removed) { OnItemRemoved(removed); }));
    }
}

void OfflineOfferShopSection::OnItemRemoved(ShopItemOfflineOffer& item) { DropItem(_items, _removed, item); }

}  // namespace campfire

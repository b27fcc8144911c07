/*
 * Keeps one item per pickaxe offer: a refill updates the items it finds by offer pointer and makes
 * the others. Each item's removal event leads to DropItem, which gets the item list and the
 * subscriptions.
 */
#include "shop/ui/PickaxeOfferShopSection.h"

#include "shop/ui/ShopPickaxeOfferItem.h"

namespace campfire {

void PickaxeOfferShopSection::SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool /*isInitialized*/) {
    for (auto* offer : offers) {
        ShopPickaxeOfferItem* item = nullptr;
        for (auto* shown : _items)
            if (shown->Offer() == offer) item = shown;
        if (item) {
            item->UpdateData(context);
            continue;
        }
        item = MakeItem<ShopPickaxeOfferItem>();
        // Ends the fill with the items made so far; a later fill tries the remaining offers again.
        if (!item) return;
        item->SetData(*offer, context);
        item->UpdateData(context);
        _items.push_back(item);
        _removed.push_back(item->OnRemoved.Subscribe([this](ShopPickaxeOfferItem& removed) { OnItemRemoved(removed); }));
    }
}

void PickaxeOfferShopSection::OnItemRemoved(ShopPickaxeOfferItem& item) { DropItem(_items, _removed, item); }

}  // namespace campfire

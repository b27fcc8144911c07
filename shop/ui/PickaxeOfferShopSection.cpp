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
        if (!item) return;
        item->SetData(*offer, context);
        item->UpdateData(context);
        _items.push_back(item);
        _removed.push_back(item->OnRemoved.Subscribe([this](ShopPickaxeOfferItem& removed) { OnItemRemoved(removed); }));
    }
}

void PickaxeOfferShopSection::OnItemRemoved(ShopPickaxeOfferItem& item) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i] != &item) continue;
        _removed[i].Reset();
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        _removed.erase(_removed.begin() + static_cast<std::ptrdiff_t>(i));
        item.Object().Destroy();
        break;
    }
    if (_items.empty()) DisableSection();
}

}  // namespace campfire

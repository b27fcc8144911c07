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
        _removed.push_back(item->OnRemoved.Subscribe([this](ShopItemOfflineOffer& removed) { OnItemRemoved(removed); }));
    }
}

void OfflineOfferShopSection::OnItemRemoved(ShopItemOfflineOffer& item) {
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

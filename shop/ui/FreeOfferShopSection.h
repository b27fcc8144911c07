#pragma once

#include <vector>

#include "shop/offers/ShopFreeOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopFreeOfferItem;

// The free packs of the gear-up and consumables tabs.
class FreeOfferShopSection : public ShopSection<ShopFreeOffer> {
public:
    void SetItems(const std::vector<ShopFreeOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe();

    const std::vector<ShopFreeOfferItem*>& Items() const { return _items; }

private:
    std::vector<ShopFreeOfferItem*> _items;
};

}  // namespace campfire

#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopPickaxeOfferItem;

// The expedition gear offers; a bought-out one leaves, and the section hides with the last.
class PickaxeOfferShopSection : public ShopSection<ShopOffer> {
public:
    void SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void OnItemRemoved(ShopPickaxeOfferItem& item);

    const std::vector<ShopPickaxeOfferItem*>& Items() const { return _items; }

private:
    std::vector<ShopPickaxeOfferItem*> _items;
    std::vector<engine::Subscription> _removed;
};

}  // namespace campfire

#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopItemOfflineOffer;

// The offers of more offline time; a bought-out one leaves, and the section hides with the last.
class OfflineOfferShopSection : public ShopSection<ShopOffer> {
public:
    void SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void OnItemRemoved(ShopItemOfflineOffer& item);

    const std::vector<ShopItemOfflineOffer*>& Items() const { return _items; }

private:
    std::vector<ShopItemOfflineOffer*> _items;
    std::vector<engine::Subscription> _removed;
};

}  // namespace campfire

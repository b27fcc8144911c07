#pragma once

#include <vector>

#include "shop/offers/ShopFreeOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopFreeLootBoxItem;

// The free loot boxes of the loot boxes tab.
class FreeLootBoxShopSection : public ShopSection<ShopFreeOffer> {
public:
    void SetItems(const std::vector<ShopFreeOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe();

    const std::vector<ShopFreeLootBoxItem*>& Items() const { return _items; }

private:
    std::vector<ShopFreeLootBoxItem*> _items;
};

}  // namespace campfire

/*
 * Declares a section of shop offers that keeps pointers to its loot box items and lends the list
 * out for reading.
 */
#pragma once

#include <vector>

#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopItemLootBox;

// The loot boxes for sale.
class LootBoxesShopSection : public ShopSection<ShopOffer> {
public:
    void SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe();

    // Returns the section's own list, not a copy, so a reference that is kept sees later changes.
    const std::vector<ShopItemLootBox*>& Items() const { return _items; }

private:
    std::vector<ShopItemLootBox*> _items;
};

}  // namespace campfire

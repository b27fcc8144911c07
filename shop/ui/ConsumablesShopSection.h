#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopSection.h"

namespace campfire {

class ShopItemConsumable;

// The packs of one consumable type; during the shop tutorial its first coin pack is free.
class ConsumablesShopSection : public ShopSection<ShopOffer> {
public:
    void SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe();
    void CheckTutorial(ShopItemConsumable& item);
    void OnOfferPurchasedFirstTime(eShopOfferType type);

    const std::vector<ShopItemConsumable*>& Items() const { return _items; }

private:
    std::vector<ShopItemConsumable*> _items;
    ShopWindowContext _context;
    bool _tutorialItemChecked = false;
    engine::Subscription _firstPurchase;
};

}  // namespace campfire

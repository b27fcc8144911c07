#pragma once

#include "shop/ui/ShopTab.h"

namespace campfire {

class ConsumablesShopSection;
class FreeOfferShopSection;
class PickaxeOfferShopSection;

// The expedition's goods: a free pack, gear offers and picks packs.
class GearUpShopTab : public ShopTab {
public:
    FreeOfferShopSection* freeOfferSection = nullptr;
    PickaxeOfferShopSection* pickaxeOfferSection = nullptr;
    ConsumablesShopSection* pickaxesSection = nullptr;

    void Init(const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe() override;
};

}  // namespace campfire

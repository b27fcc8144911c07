#pragma once

#include "shop/ui/ShopTab.h"

namespace campfire {

class FreeLootBoxShopSection;
class LootBoxesShopSection;

// The free loot box and the loot boxes for sale.
class LootBoxesShopTab : public ShopTab {
public:
    FreeLootBoxShopSection* freeLootBoxSection = nullptr;
    LootBoxesShopSection* lootBoxesShopSection = nullptr;

    void Init(const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe() override;
};

}  // namespace campfire

#pragma once

#include "pickaxe/popups/PickaxePackOfferPopupRequest.h"
#include "shop/popups/AShopOfferPopup.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ShopOfferReward;

// The pick pack offered when the player tries to loot without a pick: always the same offer.
class PickaxePackOfferPopup : public AShopOfferPopup<PickaxePackOfferPopupRequest> {
public:
    static void ReadFields(PickaxePackOfferPopup& c, const engine::ComponentFields& f);

    ShopOfferReward* rewardItem = nullptr;
    static constexpr const char* kOfferId = "PICKAXE_PACK_2";

protected:
    void SetData() override;
    ShopOffer* TakeOffer() override;
};

}  // namespace campfire

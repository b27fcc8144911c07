#pragma once

#include "shop/popups/AdTicketsOfferPopupRequest.h"
#include "shop/popups/AShopOfferPopup.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ShopOfferReward;

// An ad-ticket pack in detail: how many tickets, and its buy button.
class AdTicketsOfferPopup : public AShopOfferPopup<AdTicketsOfferPopupRequest> {
public:
    static void ReadFields(AdTicketsOfferPopup& c, const engine::ComponentFields& f);

    ShopOfferReward* rewardItem = nullptr;

protected:
    void SetData() override;
};

}  // namespace campfire

#pragma once

#include "shop/popups/SpeedUpTokensOfferPopupRequest.h"
#include "shop/popups/AShopOfferPopup.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ShopOfferReward;

// A speed-up token pack in detail: how many tokens, and its buy button.
class SpeedUpTokensOfferPopup : public AShopOfferPopup<SpeedUpTokensOfferPopupRequest> {
public:
    static void ReadFields(SpeedUpTokensOfferPopup& c, const engine::ComponentFields& f);

    ShopOfferReward* rewardItem = nullptr;

protected:
    void SetData() override;
};

}  // namespace campfire

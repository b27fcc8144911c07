/*
 * Puts the token pack's first reward amount on the reward item; AShopOfferPopup sets the offer
 * before calling SetData and handles the purchase and closing.
 */
#include "shop/popups/SpeedUpTokensOfferPopup.h"

#include "engine/assets/ComponentFields.h"
#include "shop/ui/ShopOfferReward.h"

namespace campfire {

void SpeedUpTokensOfferPopup::ReadFields(SpeedUpTokensOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("rewardItem", c.rewardItem);
    c.ReadCommonFields(f);
}

void SpeedUpTokensOfferPopup::SetData() {
    if (rewardItem && _offer) rewardItem->SetAmount(static_cast<double>(_offer->GetFirstReward().Amount));
}

}  // namespace campfire

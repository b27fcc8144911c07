/*
 * Puts the pack's first reward amount on the reward item; the base popup takes the offer, binds
 * the buy button and then calls SetData.
 */
#include "shop/popups/AdTicketsOfferPopup.h"

#include "engine/assets/ComponentFields.h"
#include "shop/ui/ShopOfferReward.h"

namespace campfire {

void AdTicketsOfferPopup::ReadFields(AdTicketsOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("rewardItem", c.rewardItem);
    c.ReadCommonFields(f);
}

void AdTicketsOfferPopup::SetData() {
    if (rewardItem && _offer) rewardItem->SetAmount(static_cast<double>(_offer->GetFirstReward().Amount));
}

}  // namespace campfire

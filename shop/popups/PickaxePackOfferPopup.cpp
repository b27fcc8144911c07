/*
 * Looks up one fixed offer in the shop instead of reading it from the request, then shows its
 * first reward's amount.
 */
#include "shop/popups/PickaxePackOfferPopup.h"

#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "shop/ui/ShopOfferReward.h"

namespace campfire {

void PickaxePackOfferPopup::ReadFields(PickaxePackOfferPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("rewardItem", c.rewardItem);
    c.ReadCommonFields(f);
}

// A null result, logged here, makes the base popup bind an inactive button.
ShopOffer* PickaxePackOfferPopup::TakeOffer() {
    ShopOffer* offer = _shop ? _shop->GetOfferById(kOfferId) : nullptr;
    if (!offer) engine::log::Warning(std::string("Shop: no offer ") + kOfferId + " for the pick pack popup, nothing to buy");
    return offer;
}

void PickaxePackOfferPopup::SetData() {
    if (!rewardItem) return;
    // Without an offer the reward item is hidden, so no old amount shows.
    rewardItem->Object().SetActive(_offer != nullptr);
    if (_offer) rewardItem->SetAmount(static_cast<double>(_offer->GetFirstReward().Amount));
}

}  // namespace campfire

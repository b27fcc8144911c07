/*
 * Fills the offline offer section and shows the bought-out note whenever that section is hidden,
 * at Init or later when its last offer goes.
 */
#include "shop/ui/SpecialOffersShopTab.h"

#include "engine/scene/SceneObject.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/OfflineOfferShopSection.h"

namespace campfire {

void SpecialOffersShopTab::Init(const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (offlineOfferSection && _context.Shop) {
        auto offers = _context.Shop->GetOffers(offlineOfferSection->SectionOfferType, eShopCategory::SpecialOffers);
        offlineOfferSection->Show(!offers.empty());
        if (!offers.empty()) offlineOfferSection->SetItems(offers, context, isInitialized);
        _empty = offlineOfferSection->OnSectionsEmpty.Subscribe([this] {
            if (youBoughtAllOffers) youBoughtAllOffers->SetActive(true);
        });
    }
    // Runs after the section was shown or hidden, because IsActive reports the state that Show
    // last set.
    if (youBoughtAllOffers) youBoughtAllOffers->SetActive(!offlineOfferSection || !offlineOfferSection->IsActive());
}

}  // namespace campfire

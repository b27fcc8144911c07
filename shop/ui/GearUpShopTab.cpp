/*
 * Fills up to three sections from the shop model: free offers, pickaxe offers and pickaxe packs,
 * all taken under the tab's category. Unsubscribe ends what the free and packs sections listen to,
 * as well as the tab's own listening to the free offers.
 */
#include "shop/ui/GearUpShopTab.h"

#include "shop/offers/ShopModel.h"
#include "shop/ui/ConsumablesShopSection.h"
#include "shop/ui/FreeOfferShopSection.h"
#include "shop/ui/PickaxeOfferShopSection.h"
#include "shop/ui/ShopSectionFill.h"

namespace campfire {

void GearUpShopTab::Init(const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (!_context.Shop) return;
    const auto free = _context.Shop->GetFreeOffers(Category);
    if (ShopSectionFill::Fill(freeOfferSection, free, context, isInitialized)) ListenToFreeOffers(free);
    // Checked here because the section's own SectionOfferType picks the offers, so it is read
    // before Fill is called.
    if (pickaxeOfferSection)
        ShopSectionFill::Fill(pickaxeOfferSection, _context.Shop->GetOffers(pickaxeOfferSection->SectionOfferType, Category), context,
                              isInitialized);
    if (pickaxesSection)
        ShopSectionFill::Fill(pickaxesSection, _context.Shop->GetOffers(pickaxesSection->SectionOfferType, Category), context, isInitialized);
    CheckNotification();
}

void GearUpShopTab::Unsubscribe() {
    if (freeOfferSection) freeOfferSection->Unsubscribe();
    if (pickaxesSection) pickaxesSection->Unsubscribe();
    StopListeningToFreeOffers();
}

}  // namespace campfire

/*
 * Fills the free loot boxes and the ones for sale from the shop model, then checks the tab's
 * notification. Unsubscribe releases both sections and stops the listening to free offers that
 * Init may have started.
 */
#include "shop/ui/LootBoxesShopTab.h"

#include "shop/offers/ShopModel.h"
#include "shop/ui/FreeLootBoxShopSection.h"
#include "shop/ui/LootBoxesShopSection.h"
#include "shop/ui/ShopSectionFill.h"

namespace campfire {

void LootBoxesShopTab::Init(const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (!_context.Shop) return;
    const auto free = _context.Shop->GetFreeOffers(Category);
    // The same free list serves the section and the listening, which starts only if Fill reports
    // true.
    if (ShopSectionFill::Fill(freeLootBoxSection, free, context, isInitialized)) ListenToFreeOffers(free);
    if (lootBoxesShopSection)
        ShopSectionFill::Fill(lootBoxesShopSection, _context.Shop->GetOffers(lootBoxesShopSection->SectionOfferType, Category), context,
                              isInitialized);
    CheckNotification();
}

void LootBoxesShopTab::Unsubscribe() {
    if (freeLootBoxSection) freeLootBoxSection->Unsubscribe();
    if (lootBoxesShopSection) lootBoxesShopSection->Unsubscribe();
    StopListeningToFreeOffers();
}

}  // namespace campfire

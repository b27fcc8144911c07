/*
 * Fills the daily offers section from the shop model, then listens until Unsubscribe for a new day
 * and hands the section that day's offers. An empty list on that event leaves the shown items as
 * they are.
 */
#include "shop/ui/CalendarShopTab.h"

#include "shop/offers/ShopModel.h"
#include "shop/ui/DailyOffersShopSection.h"
#include "shop/ui/ShopSectionFill.h"

namespace campfire {

void CalendarShopTab::Init(const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (!_context.Shop) return;
    ShopSectionFill::Fill(dailyOffersSection, _context.Shop->GetDailyOffers(), context, isInitialized);
    _newDay = _context.Shop->OnNewDayEvent.Subscribe([this] {
        auto offers = _context.Shop->GetDailyOffers();
        if (!offers.empty() && dailyOffersSection) dailyOffersSection->SetNewDayItems(offers);
    });
}

void CalendarShopTab::Unsubscribe() {
    _newDay.Reset();
    if (dailyOffersSection) dailyOffersSection->Unsubscribe();
}

}  // namespace campfire

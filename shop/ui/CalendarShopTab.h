#pragma once

#include "engine/core/Subscription.h"
#include "shop/ui/ShopTab.h"

namespace campfire {

class DailyOffersShopSection;

// The calendar of daily offers; a new day while it is open rebuilds them.
class CalendarShopTab : public ShopTab {
public:
    DailyOffersShopSection* dailyOffersSection = nullptr;

    void Init(const ShopWindowContext& context, bool isInitialized) override;
    void Unsubscribe() override;

private:
    engine::Subscription _newDay;
};

}  // namespace campfire

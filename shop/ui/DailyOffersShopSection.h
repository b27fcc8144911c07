#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "shop/offers/ShopOffer.h"
#include "shop/ui/ShopSection.h"

namespace engine {
class Label;
}

namespace campfire {

class ShopItemDaily;

// The calendar's offers of the day with the time left to the next day; a new day rebuilds them.
class DailyOffersShopSection : public ShopSection<ShopOffer> {
public:
    static constexpr float kCountdownPeriod = 1.f;

    engine::Label* refreshTimeText = nullptr;

    void SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) override;
    void SetNewDayItems(const std::vector<ShopOffer*>& offers);
    void Unsubscribe();

    const std::vector<ShopItemDaily*>& Items() const { return _items; }

protected:
    void OnEnable() override;

private:
    void StartCountdown();
    engine::Routine Countdown();

    std::vector<ShopItemDaily*> _items;
    ShopWindowContext _context;
    engine::RoutineHandle _countdown;
};

}  // namespace campfire

/*
 * Shows the day's offers and a text counting down to the next day. The first fill makes the items,
 * later ones update them, and a pending new day replaces them through SetNewDayItems, which calls
 * back into SetItems. The countdown is restarted after a fill and whenever the section is enabled.
 */
#include "shop/ui/DailyOffersShopSection.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/ui/Label.h"
#include "shop/offers/ShopModel.h"
#include "shop/ui/ShopItemDaily.h"

namespace campfire {

void DailyOffersShopSection::SetItems(const std::vector<ShopOffer*>& offers, const ShopWindowContext& context, bool isInitialized) {
    _context = context;
    if (!isInitialized || _items.empty()) {
        if (_items.empty())
            for (auto* offer : offers) {
                auto* item = MakeItem<ShopItemDaily>();
                if (!item) break;
                item->SetData(*offer, context);
                _items.push_back(item);
                item->UpdateData(context);
            }
    } else if (_context.Shop && _context.Shop->NeedToUpdateDailyOffersUI()) {
        // An empty rotation leaves the old items and the flag as they are.
        auto daily = _context.Shop->GetDailyOffers();
        if (!daily.empty()) SetNewDayItems(daily);
        // The nested SetItems call has already started the countdown for the new items.
        return;
    } else {
        for (auto* item : _items) item->UpdateData(context);
    }
    StartCountdown();
}

void DailyOffersShopSection::SetNewDayItems(const std::vector<ShopOffer*>& offers) {
    if (_context.Shop) _context.Shop->SetNeedToUpdateDailyOffersUI(false);
    if (content)
        for (auto* child : content->Children()) child->Destroy();
    // The list must be emptied before SetItems, which makes items only when it holds none; it
    // would otherwise also keep pointers to destroyed items.
    _items.clear();
    SetItems(offers, _context, false);
}

void DailyOffersShopSection::OnEnable() { StartCountdown(); }

void DailyOffersShopSection::StartCountdown() {
    StopRoutine(_countdown);
    // A section filled while hidden gets no routine here; OnEnable tries again once it is shown.
    if (_items.empty() || !_context.Shop || !Object().ActiveInHierarchy()) return;
    _countdown = StartRoutine([this] { return Countdown(); });
}

engine::Routine DailyOffersShopSection::Countdown() {
    while (_context.Shop) {
        if (refreshTimeText)
            refreshTimeText->text = TextFormatterExtensions::exToFullTimeFormat(static_cast<float>(_context.Shop->GetTimeToNextDay().count()));
        co_await engine::WaitRealtime{kCountdownPeriod};
    }
}

void DailyOffersShopSection::Unsubscribe() { StopRoutine(_countdown); }

}  // namespace campfire

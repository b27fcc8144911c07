#include "shop/offers/ShopModel.h"

#include "core/saves/SaveRangeCheck.h"

namespace campfire {

ShopModel::ShopModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

int ShopModel::UnlockLevel(eShopOfferUnlock kind) {
    if (kind == eShopOfferUnlock::Pickaxe) return kPickaxeUnlockCampfireLevel;
    if (kind == eShopOfferUnlock::Calendar) return kCalendarUnlockCampfireLevel;
    return 0;
}

void ShopModel::UnlockOffersByCampfire(int campfireLevel) {
    eShopOfferUnlock kind = eShopOfferUnlock::None;
    if (campfireLevel == kPickaxeUnlockCampfireLevel) kind = eShopOfferUnlock::Pickaxe;
    if (campfireLevel == kCalendarUnlockCampfireLevel) kind = eShopOfferUnlock::Calendar;
    if (kind == eShopOfferUnlock::None) return;
    if (!_unlocked.insert(kind).second) return;
    OnOffersUnlocked.Raise(kind);
}

bool ShopModel::IsUnlocked(eShopOfferUnlock kind) const {
    if (kind == eShopOfferUnlock::None || _unlocked.contains(kind)) return true;
    return _campfireLevel && _campfireLevel() >= UnlockLevel(kind);
}

// States, counts and the rotation's day are not negative; a reload time is finite and not negative.
void ShopModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("ShopModelSave");
    for (auto& f : SaveData->FreeOffers) {
        check.AtLeast("State", f.State, 0);
        check.Time("TimeLeftToAvailable", f.TimeLeftToAvailable);
        check.AtLeast("RewardedLeft", f.RewardedLeft, 0);
    }
    for (auto& l : SaveData->PurchasedLimitedOffers) check.AtLeast("PurchasedCount", l.PurchasedCount, 0);
    check.Time("TimeLeftToNextOffers", SaveData->DailyOffers.TimeLeftToNextOffers);
    check.AtLeast("Index", SaveData->DailyOffers.Index, 0);
    check.Ids("purchased", SaveData->PurchasedOffers);
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire

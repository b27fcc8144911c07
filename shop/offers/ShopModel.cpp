#include "shop/offers/ShopModel.h"

namespace campfire {

ShopModel::ShopModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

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

}  // namespace campfire

#include "shop/offers/ShopModel.h"

namespace campfire {

ShopModel::ShopModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

void ShopModel::UnlockOffersByCampfire(int campfireLevel) {
    eShopOfferUnlock kind = eShopOfferUnlock::None;
    if (campfireLevel == kPickaxeUnlockCampfireLevel) kind = eShopOfferUnlock::Pickaxe;
    if (campfireLevel == kCalendarUnlockCampfireLevel) kind = eShopOfferUnlock::Calendar;
    if (kind == eShopOfferUnlock::None) return;
    if (!SaveData->UnlockedOfferKinds.insert(static_cast<std::int32_t>(kind)).second) return;
    OnOffersUnlocked.Raise(kind);
    SavesUpdate();
}

bool ShopModel::IsUnlocked(eShopOfferUnlock kind) const {
    return kind == eShopOfferUnlock::None || SaveData->UnlockedOfferKinds.contains(static_cast<std::int32_t>(kind));
}

}  // namespace campfire

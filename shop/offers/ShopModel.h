#pragma once

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "shop/offers/ShopModelSave.h"
#include "shop/offers/eShopOfferUnlock.h"

namespace campfire {

// The shop's offers and which of the gated ones are open.
class ShopModel : public ASavableModel<ShopModelSave> {
public:
    static constexpr int kPickaxeUnlockCampfireLevel = 3;
    static constexpr int kCalendarUnlockCampfireLevel = 4;

    explicit ShopModel(engine::di::Injector& injector);

    // At the campfire level that opens them, the pickaxe or the calendar offers unlock.
    void UnlockOffersByCampfire(int campfireLevel);
    bool IsUnlocked(eShopOfferUnlock kind) const;

    engine::Event<eShopOfferUnlock> OnOffersUnlocked;
};

}  // namespace campfire

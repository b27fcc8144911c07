#pragma once

#include <functional>
#include <set>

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
    // Open when the campfire has reached the kind's level; the unlock is not saved but follows
    // the campfire's saved level.
    bool IsUnlocked(eShopOfferUnlock kind) const;
    void SetCampfireLevelSource(std::function<int()> source) { _campfireLevel = std::move(source); }

    engine::Event<eShopOfferUnlock> OnOffersUnlocked;

private:
    void CheckRanges();
    static int UnlockLevel(eShopOfferUnlock kind);

    std::set<eShopOfferUnlock> _unlocked;
    std::function<int()> _campfireLevel;
};

}  // namespace campfire

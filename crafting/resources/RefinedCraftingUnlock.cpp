/*
 * Answers the navigation bar's questions about the refinery from the crafting model and keeps no
 * unlock state of its own.
 */
#include "crafting/resources/RefinedCraftingUnlock.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"

namespace campfire {

RefinedCraftingUnlock::RefinedCraftingUnlock(engine::di::Injector& injector) : _crafting(injector.Get<ResourcesCraftingModel>()) {}

bool RefinedCraftingUnlock::IsRefinedCraftingUnlocked() const { return _crafting.IsUnlocked(eCraftingType::Refined); }

engine::Subscription RefinedCraftingUnlock::SubscribeRefinedCraftingUnlocked(std::function<void()> listener) {
    // The event carries the crafting type, so unlocks of other types are filtered out before the
    // listener is called.
    return _crafting.OnFeatureUnlocked.Subscribe([listener = std::move(listener)](eCraftingType type) {
        if (type == eCraftingType::Refined) listener();
    });
}

}  // namespace campfire

/*
 * Answers the storage window's lock questions straight from ResourcesCraftingModel. The model is
 * fetched at each question, so nothing is cached and an unlock shows in the next answer.
 */
#include "crafting/facilities/CraftingStorageTabLocks.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"

namespace campfire {

namespace {
bool Unlocked(engine::di::Injector& injector, eCraftingType type) {
    return injector.Get<ResourcesCraftingModel>().IsUnlocked(type);
}
}  // namespace

bool CraftingStorageTabLocks::IsRefiningUnlocked() const { return Unlocked(_injector, eCraftingType::Refined); }
bool CraftingStorageTabLocks::IsWorkshopUnlocked() const { return Unlocked(_injector, eCraftingType::Items); }

}  // namespace campfire

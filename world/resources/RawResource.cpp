/*
 * Edits the ordered list of survivors assigned to a raw resource, directly in its save entry.
 */
#include "world/resources/RawResource.h"

#include <algorithm>

#include "base/constants/Gameplay.h"

namespace campfire {

// The base gets a copy of the pointer before _raw takes it over, so both refer to one save entry
// and the amount and the assignments stay together.
RawResource::RawResource(std::shared_ptr<RawResourceSave> save, std::optional<ResourcesJson> config, Assets assets,
                         const StorageCraftUpgradeEffects& craftEffects, const ISalesRevenuesEffects* gearEffects)
    : Resource(save, std::move(config), std::move(assets), craftEffects, gearEffects), _raw(std::move(save)) {}

void RawResource::AssignSurvivor(std::int32_t survivorId) { _raw->AssignedSurvivors.push_back(survivorId); }

void RawResource::AssingSurvivorAtIndex(std::int32_t survivorId, int index) {
    auto& list = _raw->AssignedSurvivors;
    // An index out of range is pulled to the nearest end: with two entries, -3 inserts at the
    // front and 9 appends.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + at, survivorId);
}

void RawResource::UnassignSurvivor(std::int32_t survivorId) {
    auto& list = _raw->AssignedSurvivors;
    // Removes the first match only; an id that is not in the list changes nothing.
    if (const auto it = std::find(list.begin(), list.end(), survivorId); it != list.end()) list.erase(it);
}

int RawResource::GetIndexOfSurvivor(std::int32_t survivorId) const {
    const auto& list = _raw->AssignedSurvivors;
    const auto it = std::find(list.begin(), list.end(), survivorId);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool RawResource::HasFreePlaceToAssignSurvivor() const {
    return static_cast<int>(_raw->AssignedSurvivors.size()) < Constants::Gameplay::MaxSurvivorsResourceAssignNumber;
}

}  // namespace campfire

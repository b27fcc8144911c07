#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "world/resources/RawResourceSave.h"
#include "world/resources/Resource.h"

namespace campfire {

// A gatherable resource with the survivors assigned to it (at most four).
class RawResource : public Resource {
public:
    RawResource(std::shared_ptr<RawResourceSave> save, std::optional<ResourcesJson> config, Assets assets,
                const StorageCraftUpgradeEffects& craftEffects, const ISalesRevenuesEffects* gearEffects);

    std::vector<std::int32_t> AssignedSurvivors() const { return _raw->AssignedSurvivors; }

    // These change the save entry only; it is written with the model's next save.
    void AssignSurvivor(std::int32_t survivorId);
    void AssingSurvivorAtIndex(std::int32_t survivorId, int index);
    void UnassignSurvivor(std::int32_t survivorId);
    // The whole list at once (a start settling a damaged one).
    void SetAssignedSurvivors(std::vector<std::int32_t> survivorIds) { _raw->AssignedSurvivors = std::move(survivorIds); }
    int GetIndexOfSurvivor(std::int32_t survivorId) const;
    bool HasFreePlaceToAssignSurvivor() const;

private:
    std::shared_ptr<RawResourceSave> _raw;
};

}  // namespace campfire

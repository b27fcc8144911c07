#pragma once

#include <limits>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "units/ai/AUnitAction.h"

namespace campfire {

class MapDeposit;

// Picks a deposit of the unit's assigned resource: after a random pause (so that survivors who
// finish together do not all search in one frame) it measures walking distances to the open
// deposits in reach of the campfire's light, a few per frame, and prefers the nearest deposit
// nobody works at. Fails, leaving the target as it was, when nothing of the resource can be
// gathered.
class FindDeposit : public AUnitAction {
public:
    static constexpr int LIMIT = 3;
    static constexpr float kMaxRandomDelay = 0.33f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus Choose();

    std::vector<MapDeposit*> _cache;
    std::size_t _index = 0;
    int _limit = LIMIT;
    eResourceItem _assignedResourceType = eResourceItem::Undefined;
    MapDeposit* _closestFromCache = nullptr;
    float _closestDistance = std::numeric_limits<float>::max();
    MapDeposit* _closestEmptyFromCache = nullptr;
    float _closestEmptyDistance = std::numeric_limits<float>::max();
    float _randomDelay = std::numeric_limits<float>::max();
};

}  // namespace campfire

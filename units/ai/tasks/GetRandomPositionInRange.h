#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Picks the next wandering spot around the spawn position, within the unit's Range stat and
// never on its own side of the spawn; a spot the mesh cannot reach within twice the range is
// tried again on the next ticks, and after the fourth miss the spawn itself is the spot.
class GetRandomPositionInRange : public AUnitAction {
public:
    static constexpr int RETRY_MAX = 3;
    static constexpr float kMinDistance = 0.5f;

    void OnStart() override { _retryCount = 0; }
    engine::bt::TaskStatus OnUpdate() override;

private:
    int _retryCount = 0;
};

}  // namespace campfire

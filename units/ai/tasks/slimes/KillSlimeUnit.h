#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// The burst sound, then the slime leaves the map (its spawn zone takes it back).
class KillSlimeUnit : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

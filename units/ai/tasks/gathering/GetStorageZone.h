#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Heads the unit for the ground beside the storage. Fails on a map without it.
class GetStorageZone : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

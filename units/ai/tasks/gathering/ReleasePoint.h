#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Gives the held stand point back to its owner.
class ReleasePoint : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

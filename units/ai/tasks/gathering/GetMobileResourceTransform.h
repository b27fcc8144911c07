#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Follows a roaming deposit: the unit's moving target becomes the animal itself.
class GetMobileResourceTransform : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

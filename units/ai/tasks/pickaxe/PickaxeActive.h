#pragma once

#include "units/ai/AUnitCondition.h"

namespace campfire {

// Holds while the expedition is shown.
class PickaxeActive : public AUnitCondition {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

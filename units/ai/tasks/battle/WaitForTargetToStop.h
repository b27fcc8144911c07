#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Running while the battle target walks; Success once it stands.
class WaitForTargetToStop : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Shows only the tools of the target deposit's gathering animation.
class GetRequiredForDepositTool : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

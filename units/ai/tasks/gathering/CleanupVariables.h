#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Forgets the unit's target and gives its stand point back.
class CleanupVariables : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Hides every tool and object the unit shows.
class HideTools : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

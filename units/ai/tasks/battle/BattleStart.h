#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Opens a battle with the battle target, or joins the one the target (or this unit) is in.
class BattleStart : public AUnitAction {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace campfire

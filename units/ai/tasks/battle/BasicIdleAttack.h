#pragma once

#include "units/ai/tasks/battle/BasicAttack.h"

namespace campfire {

// A blow of a map battle: the queue is the unit's battle.
class BasicIdleAttack : public BasicAttack {
public:
    IBattleWithQueue* BattleQueueController() override;
};

}  // namespace campfire

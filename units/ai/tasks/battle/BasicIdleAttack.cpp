/*
 * Hands the shared blow the battle held in the unit's variables, null outside one.
 */
#include "units/ai/tasks/battle/BasicIdleAttack.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"

namespace campfire {

IBattleWithQueue* BasicIdleAttack::BattleQueueController() { return BattleUnits::Battle(*this); }

}  // namespace campfire

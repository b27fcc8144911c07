/*
 * Looks for an enemy with health in the unit's battle; without a battle, or with an empty enemy
 * side, the result is Failure.
 */
#include "units/ai/tasks/battle/AnyEnemyAlive.h"

#include <algorithm>

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"

namespace campfire {

engine::bt::TaskStatus AnyEnemyAlive::OnUpdate() {
    const BattleController* battle = BattleUnits::Battle(*this);
    if (!battle) return engine::bt::TaskStatus::Failure;
    const auto side = battle->Enemies();
    return std::any_of(side.begin(), side.end(), BattleUnits::HasHealth) ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

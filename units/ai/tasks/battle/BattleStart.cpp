#include "units/ai/tasks/battle/BattleStart.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/UnitAiVariables.h"

namespace campfire {

engine::bt::TaskStatus BattleStart::OnUpdate() {
    UnitAiVariables* vars = Variables();
    MapBattlesModel* battles = BattleUnits::Battles(*this);
    if (!vars || !vars->BattleTarget || !battles || !GetUnit()) return engine::bt::TaskStatus::Failure;
    battles->GetBattleController(GetUnit(), vars->BattleTarget);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

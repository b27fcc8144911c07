#include "units/ai/tasks/battle/BattleMoveQueue.h"

#include "units/ai/tasks/battle/BattleUnits.h"
#include "units/battles/BattleController.h"

namespace campfire {

engine::bt::TaskStatus BattleMoveQueue::OnUpdate() {
    if (BattleController* battle = BattleUnits::Battle(*this)) battle->MoveQueueForward();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Succeeds when the expedition reached through the unit's context reports Idle, and fails in
 * another mode or when there is no expedition.
 */
#include "units/ai/conditions/pickaxe/IsIdleMode.h"

#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

engine::bt::TaskStatus IsIdleMode::OnUpdate() {
    const IPickaxeExpedition* expedition = ExpeditionOf(Data());
    const bool holds = expedition && expedition->CurrentMode() == ePickaxeMode::Idle;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

/*
 * Asks the expedition afresh at each update and answers at once; having no expedition counts as
 * not active, hence Failure.
 */
#include "units/ai/tasks/pickaxe/PickaxeActive.h"

#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

engine::bt::TaskStatus PickaxeActive::OnUpdate() {
    const IPickaxeExpedition* expedition = ExpeditionOf(Data());
    return expedition && expedition->IsPickaxeActive() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

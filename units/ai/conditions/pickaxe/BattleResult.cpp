/*
 * Compares the expedition's present result with the authored one; without an expedition it fails,
 * even if Undefined was asked for.
 */
#include "units/ai/conditions/pickaxe/BattleResult.h"

#include "units/ai/TaskEnumFields.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

// Required: a tree that leaves the field out gets an error.
void BattleResult::ReadFields(BattleResult& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_result", t._result, true); }

engine::bt::TaskStatus BattleResult::OnUpdate() {
    IPickaxeExpedition* expedition = ExpeditionOf(Data());
    const bool holds = expedition && expedition->BattleData().Result() == _result;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

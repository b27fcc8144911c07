/*
 * Compares the stage of the expedition's loot run with a configured one, failing when there is no
 * expedition.
 */
#include "units/ai/conditions/pickaxe/IsLootMode.h"

#include "units/ai/TaskEnumFields.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {

void IsLootMode::ReadFields(IsLootMode& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_lootState", t._lootState, true); }

engine::bt::TaskStatus IsLootMode::OnUpdate() {
    IPickaxeExpedition* expedition = ExpeditionOf(Data());
    // The mode is tested before the loot data is read, so a stage that matches outside LootCollect
    // still fails.
    const bool holds = expedition && expedition->CurrentMode() == ePickaxeMode::LootCollect && expedition->LootData().Stage() == _lootState;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

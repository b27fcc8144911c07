/*
 * Checks the expedition's mode and, if the tree names one, the stage of its boss fight; without an
 * expedition it fails.
 */
#include "units/ai/conditions/pickaxe/IsBossMode.h"

#include "units/ai/TaskEnumFields.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

// Left out, it means any stage of the fight.
void IsBossMode::ReadFields(IsBossMode& t, engine::bt::TaskFields& f) { ReadEnumField(f, "_currentStage", t._currentStage, false); }

engine::bt::TaskStatus IsBossMode::OnUpdate() {
    IPickaxeExpedition* expedition = ExpeditionOf(Data());
    // The mode is tested first, so outside a boss fight the stage is not even read and cannot make
    // the condition hold.
    const bool holds = expedition && expedition->CurrentMode() == ePickaxeMode::BossFight &&
                       (_currentStage == ePickaxeBossStage::Undefined || expedition->BattleData().Stage() == _currentStage);
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

/*
 * Walks the worn equipment once to choose a weapon, activates it and then refreshes the animator's
 * weapon type. It fails without a unit, controllers or battle data.
 */
#include "units/ai/tasks/pickaxe/PlayerUpdateWeapons.h"

#include "base/constants/PickaxeItems.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "units/ai/tasks/pickaxe/PickaxeTasks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

engine::bt::TaskStatus PlayerUpdateWeapons::OnUpdate() {
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    const IPickaxeBattleData* battle = BattleDataOf(Data());
    if (!unit || !modules || !battle) return engine::bt::TaskStatus::Failure;
    // Stays Undefined when no weapon is worn, and ActivateWeapon is still called with it.
    ePickaxeItems chosen = ePickaxeItems::Undefined;
    bool first = true;
    // A later win replaces an earlier one, so three weapons come up with chances of 1/4, 1/4 and
    // 1/2. The first weapon uses no random draw, and pieces that are not weapons neither draw nor
    // count as first.
    for (const PickaxePlayerEquip& piece : battle->PlayerEquip()) {
        if (piece.Item == ePickaxeItems::Undefined) continue;
        const ePickaxeItemType type = PickaxeItems::GetItemType(piece.Item);
        if (type != ePickaxeItemType::MeleeWeapon && type != ePickaxeItemType::RangedWeapon) continue;
        // The coin is tossed for every later weapon, so one seed gives one sequence of picks.
        if (first || unit->GetRuntime().GetRandom().Range(0.f, 1.f) > 0.5f) chosen = piece.Item;
        first = false;
    }
    if (modules->Objects) modules->Objects->ActivateWeapon(chosen);
    if (modules->Animate) modules->Animate->UpdateWeaponType();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Succeeds when the item in the unit's hand is of the ranged type.
 */
#include "units/ai/conditions/pickaxe/PlayerHasRangedWeapon.h"

#include "base/constants/PickaxeItems.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"

namespace campfire {

engine::bt::TaskStatus PlayerHasRangedWeapon::OnUpdate() {
    const ePickaxeItems weapon = WeaponInHand(Data());
    // The type lookup runs only for a real item; Undefined ends the test before it.
    const bool holds = weapon != ePickaxeItems::Undefined && PickaxeItems::GetItemType(weapon) == ePickaxeItemType::RangedWeapon;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

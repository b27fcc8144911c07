/*
 * Succeeds when the item in the unit's hand is of the melee type.
 */
#include "units/ai/conditions/pickaxe/PlayerHasMeleeWeapon.h"

#include "base/constants/PickaxeItems.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"

namespace campfire {

engine::bt::TaskStatus PlayerHasMeleeWeapon::OnUpdate() {
    const ePickaxeItems weapon = WeaponInHand(Data());
    // An empty hand is ruled out first, so no type is looked up for Undefined.
    const bool holds = weapon != ePickaxeItems::Undefined && PickaxeItems::GetItemType(weapon) == ePickaxeItemType::MeleeWeapon;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

/*
 * Compares the weapon in the unit's hand with a configured item.
 */
#include "units/ai/conditions/pickaxe/PlayerCustomWeapon.h"

#include "units/ai/TaskEnumFields.h"
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"

namespace campfire {

void PlayerCustomWeapon::ReadFields(PlayerCustomWeapon& t, engine::bt::TaskFields& f) { ReadEnumField(f, "requiredItem", t.requiredItem, true); }

engine::bt::TaskStatus PlayerCustomWeapon::OnUpdate() {
    // WeaponInHand also gives Undefined without an objects module, so the default requiredItem
    // matches there too.
    const bool holds = WeaponInHand(Data()) == requiredItem;
    return holds ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace campfire

/*
 * Passes the active weapon item to HolsterWeapon and succeeds within one update, even when there
 * are no controllers or objects to act on.
 */
#include "units/ai/tasks/pickaxe/PlayerHolsterWeapons.h"

#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

engine::bt::TaskStatus PlayerHolsterWeapons::OnUpdate() {
    if (UnitControllers* modules = Controllers(); modules && modules->Objects) modules->Objects->HolsterWeapon(modules->Objects->GetActiveWeaponItem());
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

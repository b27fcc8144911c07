/*
 * Registers the pickaxe conditions with the task registry and holds the two lookups they share.
 * Both lookups start from the unit data of the calling task and turn a missing link into a plain
 * value, so a condition fails or compares instead of testing pointers itself.
 */
#include "units/ai/conditions/pickaxe/PickaxeConditions.h"

#include "engine/bt/TaskRegistry.h"
#include "units/ai/IUnitData.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/conditions/pickaxe/BattleResult.h"
#include "units/ai/conditions/pickaxe/IsBossMode.h"
#include "units/ai/conditions/pickaxe/IsIdleMode.h"
#include "units/ai/conditions/pickaxe/IsLootMode.h"
#include "units/ai/conditions/pickaxe/PlayerCustomWeapon.h"
#include "units/ai/conditions/pickaxe/PlayerHasMeleeWeapon.h"
#include "units/ai/conditions/pickaxe/PlayerHasRangedWeapon.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

void RegisterPickaxeConditions(engine::bt::TaskRegistry& t) {
    // _Units/Pickaxe
    t.Register<IsIdleMode>("IsIdleMode");
    // A condition with settings passes its ReadFields along; one without is registered by name
    // alone.
    t.Register<IsLootMode>("IsLootMode", &IsLootMode::ReadFields);
    t.Register<IsBossMode>("IsBossMode", &IsBossMode::ReadFields);
    t.Register<BattleResult>("BattleResult", &BattleResult::ReadFields);
    t.Register<PlayerCustomWeapon>("PlayerCustomWeapon", &PlayerCustomWeapon::ReadFields);
    t.Register<PlayerHasMeleeWeapon>("PlayerHasMeleeWeapon");
    t.Register<PlayerHasRangedWeapon>("PlayerHasRangedWeapon");
}

IPickaxeExpedition* ExpeditionOf(const IUnitData& task) {
    const UnitAiContext* context = task.Context();
    return context ? context->Pickaxe : nullptr;
}

ePickaxeItems WeaponInHand(const IUnitData& task) {
    const UnitControllers* modules = task.Controllers();
    // Undefined also stands for missing controllers, which is why the melee and ranged conditions
    // rule it out first.
    return modules && modules->Objects ? modules->Objects->GetActiveWeaponItem() : ePickaxeItems::Undefined;
}

}  // namespace campfire

/*
 * Ties component names to types and to the functions that fill their fields, so unit templates can
 * refer to these components by name. The names are the lookup keys: changing one here without the
 * templates breaks the match.
 */
#include "pickaxe/units/PickaxeUnitComponents.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/bt/BehaviourTree.h"
#include "pickaxe/units/UnitGachaEquip.h"
#include "pickaxe/units/UnitInteractionsEnemyPickaxe.h"
#include "pickaxe/units/UnitObjectsPickaxe.h"
#include "pickaxe/units/UnitPickaxePause.h"
#include "pickaxe/units/UnitResourcesPickaxeSurvivor.h"
#include "pickaxe/units/UnitStatsEnemyPickaxe.h"
#include "pickaxe/units/UnitStatsPickaxeSurvivor.h"

namespace campfire {

void RegisterPickaxeUnitComponents(engine::ComponentRegistry& r) {
    // This class has no ReadFields of its own, so its two references are read in place.
    r.Register<UnitPickaxePause>("UnitPickaxePause", [](UnitPickaxePause& p, const engine::ComponentFields& f) {
        f.ReadRef("_beh", p._beh);
        f.ReadRef("_animator", p._animator);
    });
    r.Register<UnitGachaEquip>("UnitGachaEquip", &UnitGachaEquip::ReadFields);
    // The two stats components are registered by name alone, with no field reader passed here.
    r.Register<UnitStatsPickaxeSurvivor>("UnitStatsPickaxeSurvivor");
    r.Register<UnitStatsEnemyPickaxe>("UnitStatsEnemyPickaxe");
    r.Register<UnitObjectsPickaxe>("UnitObjectsPickaxe", &UnitObjectsPickaxe::ReadFields);
    r.Register<UnitResourcesPickaxeSurvivor>("UnitResourcesPickaxeSurvivor", &UnitResourcesPickaxeSurvivor::ReadFields);
    r.Register<UnitInteractionsEnemyPickaxe>("UnitInteractionsEnemyPickaxe", &UnitInteractionsEnemyPickaxe::ReadFields);
}

}  // namespace campfire

#include "pickaxe/units/PickaxeUnitComponents.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/bt/BehaviourTree.h"
#include "pickaxe/units/UnitGachaEquip.h"
#include "pickaxe/units/UnitPickaxePause.h"

namespace campfire {

void RegisterPickaxeUnitComponents(engine::ComponentRegistry& r) {
    r.Register<UnitPickaxePause>("UnitPickaxePause", [](UnitPickaxePause& p, const engine::ComponentFields& f) {
        f.ReadRef("_beh", p._beh);
        f.ReadRef("_animator", p._animator);
    });
    r.Register<UnitGachaEquip>("UnitGachaEquip", &UnitGachaEquip::ReadFields);
}

}  // namespace campfire

#include "units/UnitsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/deposits/UnitDepositComponents.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "units/taps/UnitTapSlime.h"

namespace campfire {

void BindUnits(GameBindings& b) {
    b.SaveRecord<MapSlimesModelSave>(8);

    // Models, in the game context's order.
    b.Model<MapSlimesModel>();   // 10
    b.Model<MapBattlesModel>();  // 16
    b.Model<UnitsModel>();       // 17
}

void RegisterUnitsComponents(engine::ComponentRegistry& r) {
    r.Register<Unit>("Unit", &Unit::ReadFields);
    r.Register<UnitTapSlime>("UnitTapSlime");
    r.Register<UnitSoulTap>("UnitSoulTap");
    RegisterUnitDepositComponents(r);
}

}  // namespace campfire

/*
 * Registers the deposit companions, the animal deposit and the world drops under the names given
 * here, with a field reader for the types that load fields.
 */
#include "units/deposits/UnitDepositComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "units/deposits/DepositDefaultTips.h"
#include "units/deposits/DepositEnemySpawner.h"
#include "units/deposits/UnitResourceDeposit.h"
#include "units/drops/WorldResourceDrop.h"
#include "units/drops/WorldStorageItemDrop.h"

namespace campfire {

void RegisterUnitDepositComponents(engine::ComponentRegistry& r) {
    r.Register<DepositDefaultTips>("DepositDefaultTips", &DepositDefaultTips::ReadFields);
    // Takes no field reader: its id offset and search range are constants in the class.
    r.Register<DepositEnemySpawner>("DepositEnemySpawner");
    r.Register<UnitResourceDeposit>("UnitResourceDeposit", &UnitResourceDeposit::ReadFields);
    r.Register<WorldResourceDrop>("WorldResourceDrop", &WorldResourceDrop::ReadFields);
    r.Register<WorldStorageItemDrop>("WorldStorageItemDrop");
}

}  // namespace campfire

/*
 * Ties the survivor unit into the game: binds the speed-up rules behind their gathering interface
 * and registers the unit's components under string names.
 */
#include "survivors/unit/SurvivorUnitBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "survivors/unit/SurvivorGatheringSpeedUp.h"
#include "survivors/unit/SurvivorUnitsSpawner.h"
#include "survivors/unit/UnitHealthbarSurvivor.h"
#include "survivors/unit/UnitStatsSurvivor.h"
#include "survivors/unit/UnitWindow.h"

namespace campfire {

void BindSurvivorUnits(GameBindings& b, engine::ComponentRegistry& r) {
    b.Model<IGatheringSpeedUp, SurvivorGatheringSpeedUp>();
    // ReadFields goes along for the two components that take a reference from their asset fields.
    r.Register<UnitStatsSurvivor>("UnitStatsSurvivor", &UnitStatsSurvivor::ReadFields);
    r.Register<UnitHealthbarSurvivor>("UnitHealthbarSurvivor", &UnitHealthbarSurvivor::ReadFields);
    r.Register<UnitWindow>("UnitWindow");
    r.Register<SurvivorUnitsSpawner>("SurvivorUnitsSpawner");
}

}  // namespace campfire

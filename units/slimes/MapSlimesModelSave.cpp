/*
 * Copies a live slime's health, kind and position into its save entry; without a unit the entry
 * keeps its last values, and Detached decides whether it stays valid.
 */
#include "units/slimes/MapSlimesModelSave.h"

#include "units/core/Unit.h"
#include "units/core/UnitStats.h"

namespace campfire {

void MapSlimeInfo::RefreshFromUnit() {
    if (!UnitReference) {
        if (!Detached) Validated = false;
        return;
    }
    Unit& unit = *UnitReference;
    Health = unit.Controllers().Stats->HpCurrent();
    UnitType = static_cast<eSlimeType>(unit.UniqID);
    Position = PositionXYZ(unit.Position());
    Validated = Health > 0.f;
}

}  // namespace campfire

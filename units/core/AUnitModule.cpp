/*
 * Ties a module to its unit and that unit's slots.
 */
#include "units/core/AUnitModule.h"

#include "units/core/Unit.h"

namespace campfire {

void AUnitModule::Init(Unit* unit) {
    _unit = unit;
    _unitModules = unit ? &unit->Controllers() : nullptr;
}

}  // namespace campfire

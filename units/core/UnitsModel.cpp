#include "units/core/UnitsModel.h"

#include <algorithm>

#include "units/core/Unit.h"

namespace campfire {

void UnitsModel::RegisterUnit(Unit* unit) {
    if (!unit || std::find(_units.begin(), _units.end(), unit) != _units.end()) return;
    _units.push_back(unit);
    OnUnitsUpdate.Raise();
}

void UnitsModel::UnregisterUnit(Unit* unit) {
    auto it = std::find(_units.begin(), _units.end(), unit);
    if (it == _units.end()) return;
    _units.erase(it);
    for (Unit* other : _units)
        if (other->AiVariables.LastAttackedBy == unit) other->AiVariables.LastAttackedBy = nullptr;
    OnUnitsUpdate.Raise();
}

std::vector<Unit*> UnitsModel::GetUnitsWithType(eUnitType type) const {
    std::vector<Unit*> out;
    for (Unit* u : _units)
        if (u->UnitType == type) out.push_back(u);
    return out;
}

Unit* UnitsModel::FindByUniqID(int id) const {
    for (Unit* u : _units)
        if (u->UniqID == id) return u;
    return nullptr;
}

}  // namespace campfire

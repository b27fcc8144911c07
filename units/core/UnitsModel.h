#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "units/core/eUnitType.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class Unit;

// Every unit on the loaded maps, in registration order.
class UnitsModel {
public:
    UnitsModel() = default;
    explicit UnitsModel(engine::di::Injector& /*injector*/) {}

    void RegisterUnit(Unit* unit);
    // Also clears every other unit's reference to it as its last attacker.
    void UnregisterUnit(Unit* unit);

    // A new list of the registered units of that type, in registration order.
    std::vector<Unit*> GetUnitsWithType(eUnitType type) const;
    const std::vector<Unit*>& Units() const { return _units; }
    // The registered unit with that spawned id, or null.
    Unit* FindByUniqID(int id) const;

    engine::Event<> OnUnitsUpdate;

private:
    std::vector<Unit*> _units;
};

}  // namespace campfire

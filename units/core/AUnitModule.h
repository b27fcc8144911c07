#pragma once

#include "engine/scene/Component.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class Unit;
struct UnitControllers;

// One part of a unit (movement, stats, ...). Its unit injects it once, on its first
// initialisation, and initialises it each time the unit is initialised.
class AUnitModule : public engine::Component {
public:
    // Overrides call the base first.
    virtual void Init(Unit* unit);
    virtual void Dispose() {}
    // The unit's injector; called once for the life of the object.
    virtual void Inject(engine::di::Injector& /*injector*/) {}

    Unit* OwnerUnit() const { return _unit; }

protected:
    Unit* _unit = nullptr;
    UnitControllers* _unitModules = nullptr;
};

}  // namespace campfire

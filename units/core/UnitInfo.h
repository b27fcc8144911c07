#pragma once

#include "units/core/AUnitModule.h"

namespace campfire {

// What a unit is beyond its stats; survivors say whether their survivor is free to act.
class UnitInfo : public AUnitModule {
public:
    virtual bool IsAlive() const { return false; }
};

}  // namespace campfire

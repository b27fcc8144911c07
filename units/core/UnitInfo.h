#pragma once

#include "base/enums/eResourceItem.h"
#include "base/enums/eState.h"
#include "units/core/AUnitModule.h"

namespace campfire {

// What the rest of the game may ask about a unit's standing; survivors answer from their survivor.
class UnitInfo : public AUnitModule {
public:
    virtual eState UnitState() const { return eState::Locked; }
    virtual bool IsAlive() const { return false; }
    virtual eResourceItem AssignedResource() const { return eResourceItem::Undefined; }
};

}  // namespace campfire

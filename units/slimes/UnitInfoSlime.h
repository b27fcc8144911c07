#pragma once

#include "units/core/UnitInfo.h"

namespace campfire {

// A slime answers as the base does: locked, not alive, no assignment.
class UnitInfoSlime : public UnitInfo {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire

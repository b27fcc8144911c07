#pragma once

#include "units/core/UnitInfo.h"

namespace campfire {

// A soul answers with the base's values: locked, not alive, nothing assigned.
class UnitInfoSoul : public UnitInfo {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire

#pragma once

#include "units/resources/UnitResources.h"

namespace campfire {

// An enemy carries nothing.
class UnitResourcesEnemy : public UnitResources {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire

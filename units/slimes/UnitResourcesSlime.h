#pragma once

#include "units/resources/UnitResources.h"

namespace campfire {

// A slime carries nothing.
class UnitResourcesSlime : public UnitResources {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire

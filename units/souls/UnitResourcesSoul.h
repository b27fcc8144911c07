#pragma once

#include "units/resources/UnitResources.h"

namespace campfire {

// A soul carries nothing.
class UnitResourcesSoul : public UnitResources {
public:
    void Init(Unit* /*unit*/) override {}
};

}  // namespace campfire

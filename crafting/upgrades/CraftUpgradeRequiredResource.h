#pragma once

#include "base/enums/eResourceItem.h"

namespace campfire {

// One resource line of a node's cost.
struct CraftUpgradeRequiredResource {
    eResourceItem Type = eResourceItem::Undefined;
    double Amount = 0.0;
};

}  // namespace campfire

#pragma once

#include "base/enums/eStorageItem.h"

namespace campfire {

// One currency line of a node's cost.
struct CraftUpgradeRequiredCurrency {
    eStorageItem Type = eStorageItem::Undefined;
    double Amount = 0.0;
};

}  // namespace campfire

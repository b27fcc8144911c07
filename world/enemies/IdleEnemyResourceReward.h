#pragma once

#include "base/enums/eResourceItem.h"

namespace campfire {

// A resource a defeated enemy pays: the one drawn (Original) and the one given (Type), which
// an upgrade may turn into a better one.
struct IdleEnemyResourceReward {
    eResourceItem Original = eResourceItem::Undefined;
    eResourceItem Type = eResourceItem::Undefined;
    double Count = 0.0;
};

}  // namespace campfire

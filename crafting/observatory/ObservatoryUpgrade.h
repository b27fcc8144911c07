#pragma once

#include "base/enums/eResourceItem.h"

namespace campfire {

// One row of the observatory window: a resource's crafting-time factor now, after the next
// level and at the last level.
struct ObservatoryUpgrade {
    eResourceItem ResourceType = eResourceItem::Undefined;
    float OldUpgradeModifier = 1.f;
    float NewUpgradeModifier = 1.f;
    float MaxUpgradeModifier = 1.f;
};

}  // namespace campfire

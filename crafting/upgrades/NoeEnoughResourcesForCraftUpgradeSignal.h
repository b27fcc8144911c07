#pragma once

#include "base/enums/eResourceItem.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player taps a cost line the stock cannot pay: show where that resource is made.
class NoeEnoughResourcesForCraftUpgradeSignal : public engine::di::Signal<eResourceItem> {};

}  // namespace campfire

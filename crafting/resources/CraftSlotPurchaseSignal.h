#pragma once

#include "crafting/resources/CraftSlotPurchaseData.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player buys a production slot.
class CraftSlotPurchaseSignal : public engine::di::Signal<CraftSlotPurchaseData> {};

}  // namespace campfire

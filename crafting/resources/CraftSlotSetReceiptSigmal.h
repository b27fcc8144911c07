#pragma once

#include "crafting/resources/CraftSlotSetData.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player puts a recipe into a slot.
class CraftSlotSetReceiptSigmal : public engine::di::Signal<CraftSlotSetData> {};

}  // namespace campfire

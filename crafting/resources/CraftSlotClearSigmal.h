#pragma once

#include "crafting/resources/CraftSlotClearData.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player empties a slot.
class CraftSlotClearSigmal : public engine::di::Signal<CraftSlotClearData> {};

}  // namespace campfire

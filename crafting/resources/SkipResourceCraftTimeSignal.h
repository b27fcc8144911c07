#pragma once

#include "crafting/resources/CraftingSlot.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player finishes a slot's craft with speed-up tokens.
class SkipResourceCraftTimeSignal : public engine::di::Signal<CraftingSlot> {};

}  // namespace campfire

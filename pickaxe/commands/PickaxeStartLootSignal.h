#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The loot button: spend a pick on a loot run.
class PickaxeStartLootSignal : public engine::di::Signal<> {};

}  // namespace campfire

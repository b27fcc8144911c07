#pragma once

#include "engine/di/Signal.h"
#include "pickaxe/commands/PickaxeEquipData.h"

namespace campfire {

// The player equips a piece of expedition gear.
class PickaxeEquipItemSignal : public engine::di::Signal<PickaxeEquipData> {};

}  // namespace campfire

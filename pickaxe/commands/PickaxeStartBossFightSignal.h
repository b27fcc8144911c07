#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The boss popup: fight the current boss.
class PickaxeStartBossFightSignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The upgrade popup: start the pick upgrade for gems.
class PickaxeStartUpgradeSignal : public engine::di::Signal<> {};

}  // namespace campfire

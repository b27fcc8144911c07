#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The upgrade popup's video button.
class PickaxeReduceUpgradeTimeSignal : public engine::di::Signal<> {};

}  // namespace campfire

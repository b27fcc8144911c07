#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The boss popup's video button.
class PickaxeSkipBossCooldownSignal : public engine::di::Signal<> {};

}  // namespace campfire

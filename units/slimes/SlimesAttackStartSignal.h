#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The player starts the next slime wave.
class SlimesAttackStartSignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "engine/di/Signal.h"

namespace campfire {

// Unlocks a survivor at once, without its dialog (the debug console).
class SurvivorUnlockSignal : public engine::di::Signal<std::int32_t> {};

}  // namespace campfire

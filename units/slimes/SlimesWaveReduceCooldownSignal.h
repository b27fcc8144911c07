#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The player shortens the cooldown between waves with a video.
class SlimesWaveReduceCooldownSignal : public engine::di::Signal<> {};

}  // namespace campfire

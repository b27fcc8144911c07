#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The player claims the chest of a milestone wave.
class SlimesClaimRewardSignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include "engine/di/Signal.h"
#include "ui/hud/HUDParticleAnimationParameters.h"

namespace campfire {

// Flies a reward to its counter. No command: the effect components listen directly.
class ShowHUDParticleAnimationSignal : public engine::di::Signal<HUDParticleAnimationParameters> {};

}  // namespace campfire

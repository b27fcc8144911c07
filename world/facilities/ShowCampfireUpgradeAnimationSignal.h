#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The campfire upgrade animation should play towards this level.
class ShowCampfireUpgradeAnimationSignal : public engine::di::Signal<int> {};

}  // namespace campfire

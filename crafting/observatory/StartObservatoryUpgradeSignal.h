#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Starts the observatory's next timed upgrade for coins.
class StartObservatoryUpgradeSignal : public engine::di::Signal<> {};

}  // namespace campfire

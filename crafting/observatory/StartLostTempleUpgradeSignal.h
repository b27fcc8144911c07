#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Starts the lost temple's next timed upgrade for coins.
class StartLostTempleUpgradeSignal : public engine::di::Signal<> {};

}  // namespace campfire

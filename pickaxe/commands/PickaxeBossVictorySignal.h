#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The hero beat the boss.
class PickaxeBossVictorySignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The boss beat the hero.
class PickaxeBossDefeatSignal : public engine::di::Signal<> {};

}  // namespace campfire

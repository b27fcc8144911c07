#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A fight is over: the hero goes back to idling.
class PickaxeStartIdleSignal : public engine::di::Signal<> {};

}  // namespace campfire

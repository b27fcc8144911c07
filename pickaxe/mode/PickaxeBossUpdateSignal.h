#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// The victory popup was claimed: the expedition scene may move on to the next location.
class PickaxeBossUpdateSignal : public engine::di::Signal<> {};

}  // namespace campfire

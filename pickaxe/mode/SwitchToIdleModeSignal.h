#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// From the expedition back to the island: model, mission widgets, camera, music.
class SwitchToIdleModeSignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// From the island to the expedition: model, mission widgets, scene, camera, music.
class SwitchToPickaxeModeSignal : public engine::di::Signal<> {};

}  // namespace campfire

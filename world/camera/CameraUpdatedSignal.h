#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A map's camera entry was applied: bounds and scale views take it up again.
class CameraUpdatedSignal : public engine::di::Signal<> {};

}  // namespace campfire

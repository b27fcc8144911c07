#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A slime wave is finished.
class SlimesAttackFinishSignal : public engine::di::Signal<> {};

}  // namespace campfire

#pragma once

#include "engine/routines/Routine.h"

namespace campfire {

// One reusable wait per number of seconds (scaled game time); main thread only.
class YieldsUtil {
public:
    static const engine::WaitSeconds& Wait(float seconds);
};

}  // namespace campfire

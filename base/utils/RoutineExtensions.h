#pragma once

#include "engine/routines/Routine.h"

namespace engine {
class Component;
}

namespace campfire {

class RoutineExtensions {
public:
    // Stops `routine` on `owner` and clears `slot`, only when `routine` is the one held there.
    static void exEnd(engine::RoutineHandle routine, engine::RoutineHandle& slot, engine::Component& owner);
};

}  // namespace campfire

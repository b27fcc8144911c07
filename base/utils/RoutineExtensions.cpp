/*
 * Ends a routine through the slot holding it, so a stale handle cannot stop its successor.
 */
#include "base/utils/RoutineExtensions.h"

#include "engine/scene/Component.h"

namespace campfire {

void RoutineExtensions::exEnd(engine::RoutineHandle routine, engine::RoutineHandle& slot, engine::Component& owner) {
    if (!routine || routine != slot) return;
    owner.StopRoutine(slot);
}

}  // namespace campfire

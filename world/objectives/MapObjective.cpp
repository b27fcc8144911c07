/*
 * Gives an objective's place on the map and tracks whether the campfire level allows it.
 */
#include "world/objectives/MapObjective.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace campfire {

glm::vec3 MapObjective::Position() const { return _view ? _view->GetTransform().Position() : glm::vec3(0.f); }

// With level 3 required, level 2 returns false, the first call at 3 returns true, and a second
// call at 3 returns false.
bool MapObjective::CheckUnlock(int campfireLevel) {
    const bool ready = campfireLevel >= _json.Info.CampfireRequired;
    const bool changed = ready != _readyToComplete;
    _readyToComplete = ready;
    return changed;
}

}  // namespace campfire

/*
 * Climbs from the hit object to its topmost parent; a disabled target does not end the climb, so
 * one higher up can still answer.
 */
#include "engine/ui/WorldTapTarget.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool WorldTapTarget::Takes(const SceneObject& hit) {
    for (const SceneObject* o = &hit; o; o = o->Parent())
        if (auto* target = o->GetComponent<WorldTapTarget>(); target && target->IsActiveAndEnabled()) return true;
    return false;
}

}  // namespace engine

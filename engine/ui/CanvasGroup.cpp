/*
 * Walks from an object up to its root to learn whether the active canvas groups on the way let it
 * be pressed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        // Tested after interactable, so a group that ignores its parents can still refuse by
        // itself.
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine

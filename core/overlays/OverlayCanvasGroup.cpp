/*
 * Switches alpha and raycast blocking together and leaves the object's active state alone.
 */
#include "core/overlays/OverlayCanvasGroup.h"

#include "engine/ui/CanvasGroup.h"

namespace campfire {

void OverlayCanvasGroup::Set(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.f : 0.f;
    group->blocksRaycasts = shown;
}

}  // namespace campfire

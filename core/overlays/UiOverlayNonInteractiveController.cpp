/*
 * Turns off raycast blocking on the holder's canvas group once, on waking, adding a group when the
 * holder has none.
 */
#include "core/overlays/UiOverlayNonInteractiveController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace campfire {

void UiOverlayNonInteractiveController::Awake() {
    UiOverlayHolder::Awake();
    engine::SceneObject* holder = Holder();
    auto* group = holder->GetComponent<engine::CanvasGroup>();
    if (!group) group = &holder->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
}

}  // namespace campfire

/*
 * Turns a tap on the shading into OnClickShading on its canvas; without a canvas the tap has no
 * effect.
 */
#include "ui/windows/WindowShadingClick.h"

#include "engine/scene/SceneObject.h"
#include "ui/windows/BaseWindowsCanvas.h"

namespace campfire {

void WindowShadingClick::OnPointerClick(engine::PointerEventData&) {
    if (!interactable) return;
    BaseWindowsCanvas* target = canvas ? canvas : Object().GetComponentInParent<BaseWindowsCanvas>();
    if (target) target->OnClickShading();
}

}  // namespace campfire

/*
 * Forwards a press on the preview image to the render controller and feeds it the touch position
 * each frame while the hold lasts. Both this component and the controller keep a pointeDown flag,
 * and they are raised and lowered together through Press and UnPress.
 */
#include "pickaxe/renderers/GachaPlayerPreview.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#include "pickaxe/renderers/GachaCharRenderController.h"

namespace campfire {

void GachaPlayerPreview::ReadFields(GachaPlayerPreview& c, const engine::ComponentFields& f) { f.ReadRef("_renderer", c._renderer); }

void GachaPlayerPreview::Init(GachaCharRenderController* renderer) {
    // A controller being swapped out gets its release here, as later events go to the new one.
    if (_renderer && _renderer != renderer) _renderer->UnPress();
    _renderer = renderer;
    pointeDown = false;
    if (_renderer) _renderer->UnPress();
}

void GachaPlayerPreview::OnPointerDown(engine::PointerEventData&) {
    if (!_renderer) return;
    _renderer->Press(GetInputPosition());
    pointeDown = true;
}

void GachaPlayerPreview::OnPointerUp(engine::PointerEventData&) {
    pointeDown = false;
    if (_renderer) _renderer->UnPress();
}

glm::vec3 GachaPlayerPreview::GetInputPosition() const {
    const auto& touches = GetRuntime().Input().Touches().Touches();
    if (touches.empty()) return {0.f, 0.f, 0.f};
    return {touches.front().position.x, touches.front().position.y, 0.f};
}

void GachaPlayerPreview::Update() {
    // The controller's own flag is checked too, because its Init and Release clear it without
    // telling this component; the drag then ends until the next press.
    if (pointeDown && _renderer && _renderer->pointeDown) _renderer->UpdatePosition(GetInputPosition());
}

void GachaPlayerPreview::OnDisable() {
    // A window closing under the finger never sees it lift.
    if (pointeDown && _renderer) _renderer->UnPress();
    pointeDown = false;
}

}  // namespace campfire

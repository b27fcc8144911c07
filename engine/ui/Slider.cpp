/*
 * Turns a press or drag into a fraction along the slider's direction, maps it onto the value range
 * and sends it through SetValue. Each stored value goes through Clamped first, and the fill and
 * handle anchors are then derived from it. Only pointer input asks whether the slider is
 * interactable; setting a value from code works regardless.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

float Slider::Clamped(float value) const {
    // The limits may be given in reverse, and std::clamp needs them in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

void Slider::SetValue(float value) {
    const float v = Clamped(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    valueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamped(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    // Equal limits would divide by zero. Reversed limits work because both signs flip: from 10 to
    // 0, a value of 4 gives -6 / -10 = 0.6.
    return span == 0.f ? 0.f : std::clamp((_value - minValue) / span, 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
    if (!std::isfinite(normalized)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.f, 1.f));
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Slider::SetFromPointer(const PointerEventData& data) {
    const auto* rt = Object().GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    // The finger in the slider's own layout pixels, through every scale and turn above it (a
    // popup scaling in, a turned panel); outside a canvas the plain rectangle is all there is.
    render::Rect r = rt->WorldRect();
    glm::vec2 p = data.position;
    if (!UiWalker::ToLocal(Object(), GetRuntime().UiEvents().Screen(), data.position, p, &r)) p = data.position;
    float n = 0.f;
    switch (direction) {
        case Direction::LeftToRight: n = r.w > 0.f ? (p.x - r.x) / r.w : 0.f; break;
        case Direction::RightToLeft: n = r.w > 0.f ? (r.Right() - p.x) / r.w : 0.f; break;
        // Measured up from the bottom edge as y runs down: a bottom at 300, height 200 and a
        // finger at 250 give 0.25. A rectangle with no extent gives 0.
        case Direction::BottomToTop: n = r.h > 0.f ? (r.Bottom() - p.y) / r.h : 0.f; break;
        case Direction::TopToBottom: n = r.h > 0.f ? (p.y - r.y) / r.h : 0.f; break;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    const int axis = horizontal ? 0 : 1;
    // Canvas y runs down: bottom-to-top fills from the bottom edge (anchor 1) upwards.
    if (fillRect) {
        // At n = 0.25 a reversed fill spans 0.75 to 1 and a plain one 0 to 0.25; the other axis
        // keeps its anchors.
        fillRect->anchorMin[axis] = reversed ? 1.f - n : 0.f;
        fillRect->anchorMax[axis] = reversed ? 1.f : n;
    }
    if (handleRect) {
        const float at = reversed ? 1.f - n : n;
        // Equal anchors move the handle along the axis without stretching it.
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    }
}

}  // namespace engine

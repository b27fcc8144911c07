/*
 * Scrolls like the base view, then forces the content back inside the limits after each drag, drag
 * end and late update. The base call always comes first, so the clamp has the last word on the
 * position. Until Init has supplied limits, clamping does nothing.
 */
#include "ui/scroll/LimitedScrollRect.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace campfire {

bool LimitedScrollRect::MultiTouch() const { return GetRuntime().UiEvents().PressCount() >= 2; }

void LimitedScrollRect::ClampContentPosition() {
    if (!content || !_limits) return;
    glm::vec2 p = content->anchoredPosition;
    if (horizontal) {
        // With MaxX = 300 and MinX = 50 the range is -300 to 50: -400 becomes -300, 80 becomes 50,
        // and -120 stays.
        const float x = p.x < -_limits->MaxX ? -_limits->MaxX : (p.x > _limits->MinX ? _limits->MinX : p.x);
        // Speed is dropped only on the axis that hit its limit.
        if (x != p.x) velocity.x = 0.f;
        p.x = x;
    }
    if (vertical) {
        // The limits are y-up offsets ([-MaxY, MinY]); canvas y runs down, so they flip.
        const float y = p.y < -_limits->MinY ? -_limits->MinY : (p.y > _limits->MaxY ? _limits->MaxY : p.y);
        if (y != p.y) velocity.y = 0.f;
        p.y = y;
    }
    content->anchoredPosition = p;
}

void LimitedScrollRect::OnDrag(engine::PointerEventData& data) {
    if (MultiTouch()) return;
    ScrollRect::OnDrag(data);
    ClampContentPosition();
}

void LimitedScrollRect::OnEndDrag(engine::PointerEventData& data) {
    if (MultiTouch()) return;
    ScrollRect::OnEndDrag(data);
    velocity = {0.f, 0.f};
    ClampContentPosition();
}

void LimitedScrollRect::LateUpdate() {
    ScrollRect::LateUpdate();
    if (inertia) {
        velocity *= 1.f - decelerationRate * GetRuntime().Time().UnscaledDeltaTime();
        // Scaling alone only approaches zero, so a speed below 1 is cut to a full stop.
        if (glm::length(velocity) < 1.f) velocity = {0.f, 0.f};
    }
    ClampContentPosition();
}

}  // namespace campfire

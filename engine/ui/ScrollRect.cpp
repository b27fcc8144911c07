/*
 * Moves the content by writing its anchoredPosition: from the finger while dragging, and from Step
 * once let go. Both paths ask CalculateOffset how far the content is out of bounds and write
 * through SetContentPosition, which holds locked axes still and raises valueChanged. During a drag
 * Step only measures speed, so it has to run every frame for a release to carry on smoothly.
 * Positions run y down, while the normalised y runs up.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

// Resistance past an edge: the further out, the less the content follows, never beyond the
// viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // With a viewport of 400, a pull 100 past the edge gives 100 * 0.55 / 400 = 0.1375, then (1 -
    // 1 / 1.1375) * 400, about 48. The result keeps the sign of overStretch.
    return (1.f - 1.f / (std::abs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize * (overStretch < 0.f ? -1.f : 1.f);
}

// A critically damped spring towards target, reaching it in about smoothTime.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive dt, so a long frame does not
    // make the spring blow up.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

render::Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->WorldRect();
    if (const auto* own = Object().GetComponent<RectTransform>()) return own->WorldRect();
    return {};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.f, 0.f};
    if (!content || movementType == MovementType::Unrestricted) return offset;
    const render::Rect view = ViewRect();
    render::Rect c = content->WorldRect();
    // Only this copy of the rectangle is shifted, so a position can be tried before the content
    // moves.
    c.x += delta.x;
    c.y += delta.y;
    const bool axes[2] = {horizontal, vertical};
    const float viewMin[2] = {view.x, view.y}, viewSize[2] = {view.w, view.h};
    const float contentMin[2] = {c.x, c.y}, contentSize[2] = {c.w, c.h};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = contentMin[a], hi = contentMin[a] + contentSize[a];
        const float extra = viewSize[a] - contentSize[a];
        // Smaller content is treated as if it were as large as the viewport, widened about its
        // pivot. View 400, content 300 and pivot 0.5 widen it by 50 on each side, which leaves one
        // resting place.
        if (extra > 0.f) {
            lo -= extra * content->pivot[a];
            hi += extra * (1.f - content->pivot[a]);
        }
        // A start edge 30 inside the viewport gives -30; otherwise an end edge 30 short of the
        // viewport's end gives +30.
        if (lo > viewMin[a]) offset[a] = viewMin[a] - lo;
        else if (hi < viewMin[a] + viewSize[a]) offset[a] = viewMin[a] + viewSize[a] - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    // An unchanged position raises no event.
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    valueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollRect::InContentSpace(glm::vec2 canvasPoint) const {
    // The content moves in its parent's layout pixels: a finger over a scaled or turned parent
    // (a popup scaling in) moves it by the finger's travel through that parent's transform.
    SceneObject* parent = content ? content->Object().Parent() : nullptr;
    glm::vec2 local = canvasPoint;
    if (parent && UiWalker::ToLocal(*parent, GetRuntime().UiEvents().Screen(), canvasPoint, local)) return local;
    return canvasPoint;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    _dragging = true;
    _pointerStart = InContentSpace(data.pressPosition);  // the content follows the finger from where it went down
    _contentStart = content->anchoredPosition;
    _velocity = {0.f, 0.f};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !content) return;
    // Measured from where the drag began, not from the last event, so neither rounding nor the
    // edge resistance adds up over a drag.
    glm::vec2 position = _contentStart + (InContentSpace(data.position) - _pointerStart);
    // CalculateOffset starts from where the content is now, so it gets the difference and not the
    // position.
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const render::Rect view = ViewRect();
        // The offset has just put the content on the edge; this lets it out again by the resisted
        // part. An offset of -100 in a 400 wide view leaves it about 48 past the edge.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.w);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.h);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Step(float dt) {
    // Written so that a NaN dt is refused too; the speed measurement below divides by dt.
    if (!content || !(dt > 0.f)) return;
    glm::vec2 position = content->anchoredPosition;
    if (!_dragging) {
        const glm::vec2 offset = CalculateOffset({0.f, 0.f});
        // Content at rest inside its bounds is left alone.
        if (offset != glm::vec2{0.f, 0.f} || _velocity != glm::vec2{0.f, 0.f}) {
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0.f) {
                    float speed = _velocity[a];
                    position[a] = SpringTowards(position[a], position[a] + offset[a], speed, elasticity, dt);
                    if (std::abs(speed) < 1.f) speed = 0.f;
                    _velocity[a] = speed;
                } else if (inertia) {
                    // The rate is the share of speed kept after one second, and the power makes
                    // that independent of frame length: at 0.135, half a second keeps about 0.367,
                    // and two such steps keep 0.135.
                    _velocity[a] *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
                    if (std::abs(_velocity[a]) < 1.f) _velocity[a] = 0.f;
                    position[a] += _velocity[a] * dt;
                } else {
                    _velocity[a] = 0.f;
                }
            }
            // The step may have passed the edge, so the new position is corrected before it is
            // written.
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
            SetContentPosition(position);
        }
    } else if (inertia && _hasPrevious) {
        const glm::vec2 measured = (content->anchoredPosition - _previous) / dt;
        // Blends towards the measured speed, about a sixth of the way at 60 frames a second, so
        // one uneven frame does not decide the speed at release.
        _velocity += (measured - _velocity) * std::min(1.f, dt * 10.f);
    }
    // Recorded whether dragging or not, so the first frame of a drag measures only the movement
    // since the last step.
    _previous = content->anchoredPosition;
    _hasPrevious = true;
}

void ScrollRect::LateUpdate() { Step(GetRuntime().Time().UnscaledDeltaTime()); }

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0.f, 0.f};
    const render::Rect view = ViewRect(), c = content->WorldRect();
    glm::vec2 n{0.f, 0.f};
    // Content 1000 wide in a view of 400 hides 600; with its left edge 150 left of the view's, x
    // is 0.25. An axis with nothing hidden stays 0.
    if (c.w > view.w) n.x = (view.x - c.x) / (c.w - view.w);
    if (c.h > view.h) n.y = (c.Bottom() - view.Bottom()) / (c.h - view.h);
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    if (!content || !std::isfinite(n.x) || !std::isfinite(n.y)) return;
    const render::Rect view = ViewRect(), c = content->WorldRect();
    glm::vec2 position = content->anchoredPosition;
    // Solves NormalizedPosition for the content's edge, then adds the distance from the present
    // edge to anchoredPosition.
    if (c.w > view.w) position.x += (view.x - n.x * (c.w - view.w)) - c.x;
    if (c.h > view.h) position.y += (view.Bottom() + n.y * (c.h - view.h) - c.h) - c.y;
    SetContentPosition(position);
}

}  // namespace engine

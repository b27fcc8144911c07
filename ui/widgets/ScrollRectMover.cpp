/*
 * Turns an item's place inside scroll content into a normalized scroll position and applies it,
 * either at once or over several frames. The item overload converts a rectangle to a focus point,
 * and the point overload does the arithmetic that both ways of focusing share. The animated way
 * runs as a routine, with a flag that tells callers whether it is under way.
 */
#include "ui/widgets/ScrollRectMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace campfire {

void ScrollRectMover::Awake() {
    // A reference that is already set wins over the lookup on this object.
    if (!_scrollRect) _scrollRect = Object().GetComponent<engine::ScrollRect>();
}

glm::vec2 ScrollRectMover::CalculateFocusedScrollPosition(const engine::RectTransform& item) const {
    if (!_scrollRect || !_scrollRect->content) return {0.f, 0.f};
    const engine::render::Rect r = item.WorldRect();
    const engine::render::Rect c = _scrollRect->content->WorldRect();
    const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // World y grows downwards while the focus point is measured up from the content's bottom, so y
    // is flipped here.
    return CalculateFocusedScrollPosition(glm::vec2{centre.x - c.x, c.Bottom() - centre.y});
}

glm::vec2 ScrollRectMover::CalculateFocusedScrollPosition(glm::vec2 focus) const {
    if (!_scrollRect || !_scrollRect->content) return {0.f, 0.f};
    glm::vec2 position = _scrollRect->NormalizedPosition();
    const auto* content = _scrollRect->content;
    const engine::SceneObject* parent = content->Object().Parent();
    const auto* viewport = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) {
        engine::log::Error("UI :: the scroll content of " + Object().Name() + " has no rectangle above it");
        return position;
    }
    const engine::render::Rect view = viewport->WorldRect(), c = content->WorldRect();
    const bool axes[2] = {_scrollRect->horizontal, _scrollRect->vertical};
    const float contentSize[2] = {c.w, c.h}, viewSize[2] = {view.w, view.h};
    // Half the view is subtracted to centre the point: content 1000, view 400 and focus 700 give
    // (700 - 200) / 600 = 0.83. Points near an end clamp to 0 or 1. An axis that is disabled or
    // has nothing to scroll keeps its current position, which also avoids dividing by zero.
    for (int a = 0; a < 2; ++a)
        if (axes[a] && contentSize[a] > viewSize[a])
            position[a] = std::clamp((focus[a] - viewSize[a] * 0.5f) / (contentSize[a] - viewSize[a]), 0.f, 1.f);
    return position;
}

void ScrollRectMover::FocusOnItem(const engine::RectTransform& item) {
    if (_scrollRect) _scrollRect->SetNormalizedPosition(CalculateFocusedScrollPosition(item));
}

void ScrollRectMover::FocusOnItemWithAnimation(const engine::RectTransform& item, float scrollSpeed) {
    if (!_scrollRect) return;
    // The previous run has to stop first, or two routines would write the position in turn. The
    // target is computed once, so later layout changes are not followed.
    StopRoutine(_routine);
    _routine = StartRoutine(Animate(CalculateFocusedScrollPosition(item), scrollSpeed));
}

engine::Routine ScrollRectMover::Animate(glm::vec2 target, float speed) {
    _animating = true;
    const glm::vec2 start = _scrollRect->NormalizedPosition();
    float t = 0.f;
    // A speed that is not positive would never arrive: jump there instead.
    while (t < 1.f && speed > 0.f) {
        // Ease-out: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the distance is covered.
        const float eased = 1.f - (1.f - t) * (1.f - t);
        _scrollRect->SetNormalizedPosition(start + (target - start) * eased);
        co_await engine::NextFrame{};
        // Speed is in runs per second of unscaled time, so 2 takes about half a second.
        t += GetRuntime().Time().UnscaledDeltaTime() * speed;
    }
    // The loop ends before t = 1 is drawn, so the exact target is set here.
    _scrollRect->SetNormalizedPosition(target);
    _animating = false;
}

void ScrollRectMover::OnBeginDrag(engine::PointerEventData&) {
    if (!needSkipAnimationByDrag) return;
    StopAllRoutines();
    // A stopped routine never reaches its own reset of the flag.
    _animating = false;
}

}  // namespace campfire

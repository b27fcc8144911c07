#pragma once

#include <glm/vec2.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace campfire {

// Scrolls its scroll view so that an item is centred in the viewport, at once or with an eased
// animation that a drag can cancel.
class ScrollRectMover : public engine::Component, public engine::IBeginDragHandler {
public:
    bool needSkipAnimationByDrag = false;
    engine::ScrollRect* _scrollRect = nullptr;

    engine::ScrollRect* ScrollRect() const { return _scrollRect; }

    void FocusOnItem(const engine::RectTransform& item);
    void FocusOnItemWithAnimation(const engine::RectTransform& item, float scrollSpeed);
    glm::vec2 CalculateFocusedScrollPosition(const engine::RectTransform& item) const;
    // focusPoint: from the content's bottom-left corner, y up.
    glm::vec2 CalculateFocusedScrollPosition(glm::vec2 focusPoint) const;
    bool IsAnimating() const { return _animating; }

    void OnBeginDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Routine Animate(glm::vec2 target, float speed);

    engine::RoutineHandle _routine;
    bool _animating = false;
};

}  // namespace campfire

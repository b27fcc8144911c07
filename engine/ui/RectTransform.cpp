/*
 * Turns anchors, pivot and size into a canvas rectangle by walking up the parents. WorldRect
 * recurses to the root canvas, or to the reference screen when there is none, and applies RectIn
 * on the way back. Only the links are cached; rectangles are computed on each call, so a changed
 * anchor or size shows at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/ReferenceSpace.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace engine {

render::Rect RectTransform::RectIn(const render::Rect& parent) const {
    const glm::vec2 pmin{parent.x, parent.y};
    const glm::vec2 psize{parent.w, parent.h};
    const glm::vec2 amin = pmin + anchorMin * psize;
    const glm::vec2 amax = pmin + anchorMax * psize;
    const glm::vec2 size = (amax - amin) + sizeDelta;
    // The pivot picks the reference point between the anchors as well as the point of the element
    // put there. In a parent 400 wide with anchors and pivot 0.5, size 100 and position 20, the
    // left edge is 200 + 20 - 50 = 170.
    const glm::vec2 reference = amin + (amax - amin) * pivot;
    const glm::vec2 min = reference + anchoredPosition - pivot * size;
    return render::Rect{min.x, min.y, size.x, size.y};
}

void RectTransform::Relink() const {
    _linkedAt = SceneObject::TreeVersion();
    _rootCanvas = nullptr;
    _parentRect = nullptr;
    // A canvas fills the screen; everything below it sits in its parent's rectangle.
    const auto* canvas = Object().GetComponent<Canvas>();
    const SceneObject* parentObject = Object().Parent();
    // A canvas below another canvas is laid out like an ordinary element.
    if (canvas && (!parentObject || !parentObject->GetComponentInParent<Canvas>())) {
        _rootCanvas = canvas;
        return;
    }
    // Ancestors without a RectTransform are skipped.
    for (SceneObject* p = Object().Parent(); p; p = p->Parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) {
            _parentRect = rt;
            return;
        }
    }
}

render::Rect RectTransform::WorldRect() const {
    // The links are raw pointers, so they must be renewed before use whenever the tree version has
    // moved on.
    if (_linkedAt != SceneObject::TreeVersion()) Relink();
    if (_rootCanvas) return render::Rect{0.f, 0.f, _rootCanvas->size.x, _rootCanvas->size.y};
    const render::Rect parent = _parentRect ? _parentRect->WorldRect()
                                            : render::Rect{0.f, 0.f, render::ReferenceSpace::kReferenceWidth,
                                                           render::ReferenceSpace::kReferenceHeight};
    return RectIn(parent);
}

}  // namespace engine

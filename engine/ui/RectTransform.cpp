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
    const glm::vec2 reference = amin + (amax - amin) * pivot;
    const glm::vec2 min = reference + anchoredPosition - pivot * size;
    return render::Rect{min.x, min.y, size.x, size.y};
}

render::Rect RectTransform::WorldRect() const {
    // A canvas fills the screen; everything below it sits in its parent's rectangle.
    const auto* canvas = Object().GetComponent<Canvas>();
    const SceneObject* parentObject = Object().Parent();
    if (canvas && (!parentObject || !parentObject->GetComponentInParent<Canvas>()))
        return render::Rect{0.f, 0.f, canvas->size.x, canvas->size.y};
    render::Rect parent{0.f, 0.f, render::ReferenceSpace::kReferenceWidth, render::ReferenceSpace::kReferenceHeight};
    for (SceneObject* p = Object().Parent(); p; p = p->Parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) {
            parent = rt->WorldRect();
            break;
        }
    }
    return RectIn(parent);
}

}  // namespace engine

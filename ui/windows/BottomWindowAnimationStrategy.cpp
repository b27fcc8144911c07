/*
 * Animates a panel by handing its rect and canvas group to SlideWindowAnimation, which holds the
 * timings and poses; the only state kept here is those two pointers.
 */
#include "ui/windows/BottomWindowAnimationStrategy.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/SlideWindowAnimation.h"

namespace campfire {

void BottomWindowAnimationStrategy::Awake() {
    // A transform set beforehand is kept, while the canvas group is looked up regardless.
    if (!_baseTransform) _baseTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

engine::anim::Tween BottomWindowAnimationStrategy::ShowAnimation() {
    return SlideWindowAnimation::In(GetRuntime(), _baseTransform, _canvasGroup);
}

engine::anim::Tween BottomWindowAnimationStrategy::HideAnimation() {
    // The last argument asks for the slide as well as the fade.
    return SlideWindowAnimation::Out(GetRuntime(), _baseTransform, _canvasGroup, true);
}

void BottomWindowAnimationStrategy::ResetToOpened() { SlideWindowAnimation::Opened(GetRuntime(), _baseTransform, _canvasGroup); }
void BottomWindowAnimationStrategy::ResetToClosed() { SlideWindowAnimation::Closed(GetRuntime(), _baseTransform, _canvasGroup); }

}  // namespace campfire

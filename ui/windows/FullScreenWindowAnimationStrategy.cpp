/*
 * Animates a full window through SlideWindowAnimation, moving the content transform while the
 * canvas group on this object fades. With no content transform set, only the fade remains.
 */
#include "ui/windows/FullScreenWindowAnimationStrategy.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/SlideWindowAnimation.h"

namespace campfire {

void FullScreenWindowAnimationStrategy::Awake() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

engine::anim::Tween FullScreenWindowAnimationStrategy::ShowAnimation() {
    return SlideWindowAnimation::In(GetRuntime(), contentTransform, _canvasGroup);
}

engine::anim::Tween FullScreenWindowAnimationStrategy::HideAnimation() {
    // Read at each hide: the fade alone takes 0.15 s, the slide with its delayed fade 0.25 s.
    return SlideWindowAnimation::Out(GetRuntime(), contentTransform, _canvasGroup, !onlyFadeOnClose);
}

void FullScreenWindowAnimationStrategy::ResetToOpened() { SlideWindowAnimation::Opened(GetRuntime(), contentTransform, _canvasGroup); }
void FullScreenWindowAnimationStrategy::ResetToClosed() { SlideWindowAnimation::Closed(GetRuntime(), contentTransform, _canvasGroup); }

}  // namespace campfire

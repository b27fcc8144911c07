/*
 * Fades a canvas group's alpha to 1 or 0 with a tween; without a group it does nothing.
 */
#include "ui/hiders/UIHiderFadeAnimation.h"

#include <functional>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"

namespace campfire {

void UIHiderFadeAnimation::FadeTo(float alpha) {
    if (!_canvasGroup) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&Object(), true);
    // Decided by the goal, not the current alpha: a fade to 0 gives up touches before the first
    // tween step.
    _canvasGroup->blocksRaycasts = alpha > 0.5f;
    engine::CanvasGroup* group = _canvasGroup;
    tweens.To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha, kDuration)
        .SetLifeObject(&group->Object());
}

}  // namespace campfire

/*
 * Tweens the target's anchored position to 0 or to its own width, killing the tweens already on
 * that target first.
 */
#include "ui/hiders/UIHiderRollAnimation.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

void UIHiderRollAnimation::Show() {
    if (!_target) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(_target, true);
    tweens.AnchoredMove(*_target, glm::vec2(0.f), kDuration);
}

void UIHiderRollAnimation::Hide() {
    if (!_target) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(_target, true);
    // The width is read at each hide: a target 300 wide goes to x = 300.
    tweens.AnchoredMove(*_target, glm::vec2(_target->WorldRect().w, 0.f), kDuration);
}

}  // namespace campfire

/*
 * Tweens its own transform to the given scale, after killing the tweens already running on that
 * same transform.
 */
#include "ui/hiders/UIHiderScaleAnimation.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"

namespace campfire {

void UIHiderScaleAnimation::ScaleTo(float scale) {
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&GetTransform(), true);
    tweens.Scale(GetTransform(), scale, kDuration);
}

}  // namespace campfire

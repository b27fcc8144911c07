/*
 * Animates a popup with two parallel tweens, a scale and an optional fade, and returns the scale
 * as the one that ends the step. Every step and pose first kills what still runs on both targets,
 * then writes its own starting values, so it doesn't depend on where an earlier animation stopped.
 */
#include "ui/windows/PopupAnimationStrategy.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace campfire {

using engine::anim::EaseCurve;

void PopupAnimationStrategy::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

engine::Transform& PopupAnimationStrategy::Base() const { return baseTransform ? baseTransform->GetTransform() : GetTransform(); }

void PopupAnimationStrategy::Kill() {
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&Base());
    if (canvasGroup) tweens.Kill(canvasGroup);
}

engine::anim::Tween PopupAnimationStrategy::ShowAnimation() {
    auto& tweens = GetRuntime().Tweens();
    Kill();
    if (canvasGroup) {
        canvasGroup->alpha = 0.f;
        // The fade runs from 0.05 s to 0.1 s, well inside the 0.3 s scale that is returned.
        tweens.Fade(*canvasGroup, 1.f, 0.05f).SetDelay(0.05f).SetEase(EaseCurve::OutSine).SetUnscaled();
    }
    Base().SetLocalScale({0.f, 0.f, 1.f});
    // OutBack carries the scale a little past 1 before it settles.
    return tweens.Scale(Base(), glm::vec3{1.f, 1.f, 1.f}, 0.3f).SetEase(EaseCurve::OutBack).SetUnscaled();
}

engine::anim::Tween PopupAnimationStrategy::HideAnimation() {
    auto& tweens = GetRuntime().Tweens();
    Kill();
    if (canvasGroup) {
        canvasGroup->alpha = 1.f;
        // Delay and fade add up to 0.15 s, so the popup is fully transparent just as the returned
        // scale ends.
        tweens.Fade(*canvasGroup, 0.f, 0.1f).SetDelay(0.05f).SetEase(EaseCurve::InOutQuad).SetUnscaled();
    }
    Base().SetLocalScale({1.f, 1.f, 1.f});
    return tweens.Scale(Base(), glm::vec3{0.85f, 0.85f, 0.85f}, 0.15f).SetEase(EaseCurve::InOutQuad).SetUnscaled();
}

void PopupAnimationStrategy::ResetToOpened() {
    Kill();
    Base().SetLocalScale({1.f, 1.f, 1.f});
    if (canvasGroup) canvasGroup->alpha = 1.f;
}

void PopupAnimationStrategy::ResetToClosed() {
    Kill();
    Base().SetLocalScale({0.f, 0.f, 0.f});
    if (canvasGroup) canvasGroup->alpha = 0.f;
}

}  // namespace campfire

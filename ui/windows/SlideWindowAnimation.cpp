/*
 * Builds the shared slide and fade for windows, where either the content or the group may be null.
 * The returned tween is the move when there is one, otherwise the fade, and an empty tween when
 * neither exists. Each entry point kills running tweens on both targets before writing new values,
 * which would otherwise be overwritten.
 */
#include "ui/windows/SlideWindowAnimation.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

using engine::anim::EaseCurve;

namespace {
void Kill(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group) {
    if (content) runtime.Tweens().Kill(content);
    if (group) runtime.Tweens().Kill(group);
}
void SetY(engine::RectTransform* content, float y) {
    if (content) content->anchoredPosition.y = y;
}
}  // namespace

engine::anim::Tween SlideWindowAnimation::In(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group) {
    auto& tweens = runtime.Tweens();
    Kill(runtime, content, group);
    engine::anim::Tween fade;
    if (group) {
        group->alpha = 0.f;
        fade = tweens.Fade(*group, 1.f, 0.2f).SetEase(EaseCurve::OutQuint).SetUnscaled();
    }
    if (!content) return fade;
    // Canvas y grows downwards: a window below its place sits at +175 on screen.
    SetY(content, -kOffset);
    // The 0.25 s move outlasts the 0.2 s fade, so its end is the end of the step; x keeps its
    // value.
    return tweens.AnchoredMove(*content, {content->anchoredPosition.x, 0.f}, 0.25f).SetEase(EaseCurve::OutBack).SetUnscaled();
}

engine::anim::Tween SlideWindowAnimation::Out(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group,
                                              bool slide) {
    auto& tweens = runtime.Tweens();
    Kill(runtime, content, group);
    engine::anim::Tween fade;
    if (group) {
        group->alpha = 1.f;
        fade = tweens.Fade(*group, 0.f, 0.15f).SetEase(EaseCurve::InQuint).SetUnscaled();
        // The delay makes the fade end with the slide: 0.1 + 0.15 = 0.25 s.
        if (slide) fade.SetDelay(0.1f);
    }
    if (!slide || !content) return fade;
    // A show cut short may have left the content off its place; the slide out starts from 0
    // regardless.
    SetY(content, 0.f);
    return tweens.AnchoredMove(*content, {content->anchoredPosition.x, -kOffset}, 0.25f).SetEase(EaseCurve::InBack).SetUnscaled();
}

void SlideWindowAnimation::Opened(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group) {
    Kill(runtime, content, group);
    SetY(content, 0.f);
    if (group) group->alpha = 1.f;
}

void SlideWindowAnimation::Closed(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group) {
    Kill(runtime, content, group);
    // The y is left as it stands, since In and Opened both set it themselves.
    if (group) group->alpha = 0.f;
}

}  // namespace campfire

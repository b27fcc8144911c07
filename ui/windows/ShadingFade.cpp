/*
 * Fades a shading image by alpha, with at most one fade per image, because each run kills the one
 * before it. Activation belongs to the fade: the object is switched on at the start and, if asked,
 * off at the end.
 */
#include "ui/windows/ShadingFade.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void ShadingFade::Run(engine::Runtime& runtime, engine::Image& shading, float from, float to, float duration, bool deactivateAfter,
                      bool unscaled, std::function<void()> onFaded) {
    auto& tweens = runtime.Tweens();
    // Must come first: an older fade left running could deactivate the shading under the new one.
    tweens.Kill(&shading);
    shading.Object().SetActive(true);
    shading.color.a = from;
    engine::Image* image = &shading;
    if (duration <= 0.f) {
        shading.color.a = to;
        if (deactivateAfter) shading.Object().SetActive(false);
        if (onFaded) onFaded();
        return;
    }
    // Copied from the current colour, so only the alpha changes.
    engine::Color end = shading.color;
    end.a = to;
    tweens.ColorTo(shading, end, duration).SetUnscaled(unscaled).SetTarget(image).OnComplete([image, deactivateAfter, onFaded = std::move(onFaded)] {
        if (deactivateAfter) image->Object().SetActive(false);
        if (onFaded) onFaded();
    });
}

void ShadingFade::Stop(engine::Runtime& runtime, engine::Image& shading) { runtime.Tweens().Kill(&shading); }

// Also true during a fade-out, since the object is deactivated only at its end.
bool ShadingFade::IsActive(const engine::Image& shading) { return shading.Object().ActiveSelf(); }

}  // namespace campfire

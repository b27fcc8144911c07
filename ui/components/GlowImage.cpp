#include "ui/components/GlowImage.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"

namespace campfire {

void GlowImage::Start() {
    if (_animateOnStart) StartAnimation();
}

void GlowImage::OnEnable() {
    ResetValues();
    if (_animateOnEnable) StartAnimation();
}

void GlowImage::OnDisable() {
    if (_animateOnEnable) StopAnimation();
    _animationRoutine = {};  // the component's routines stop with it
}

void GlowImage::Update() {
    if (_manualAnimation && _manualAnimProgress != _animationProgress) _animationProgress = _manualAnimProgress;
}

void GlowImage::StartAnimation() {
    StopRoutine(_animationRoutine);
    _animationRoutine = StartRoutine([this] { return Sweep(); });
}

void GlowImage::StopAnimation() {
    StopRoutine(_animationRoutine);
    _animationProgress = 0.f;
}

void GlowImage::ResetValues() {
    if (_target) {
        sprite = _target->sprite;
        type = _target->type;
        fillMethod = _target->fillMethod;
        pixelsPerUnitMultiplier = _target->pixelsPerUnitMultiplier;
    }
    raycastTarget = false;
}

engine::Routine GlowImage::Sweep() {
    for (;;) {
        const engine::WaitSeconds pause{_glowAnimDelay};
        co_await pause;
        float t = 0.f;
        const float duration = _glowAnimTime;
        while (t < duration) {
            t += GetRuntime().Time().DeltaTime();
            const float k = std::clamp(t / duration, 0.f, 1.f);
            _animationProgress = _animateBackwards ? 1.f - k : k;
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace campfire

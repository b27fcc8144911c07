/*
 * Plays one slide-in, hold and slide-out of the holder as a routine, with waits as long as the
 * tweens they follow. Setup keeps the routine's handle, so a new call replaces a cycle still
 * running, and the callback of the replaced cycle is not called.
 */
#include "units/slimes/ui/SlimesNotification.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

void SlimesNotification::ReadFields(SlimesNotification& c, const engine::ComponentFields& f) {
    f.ReadRef("_holder", c._holder);
    f.Read("_hiddenPosition", c._hiddenPosition);
    f.Read("_hideDelay", c._hideDelay);
    f.Read("_hideTime", c._hideTime);
}

void SlimesNotification::Setup(std::function<void()> onComplete) {
    StopRoutine(_routine);
    // Show takes the callback by value, so the coroutine holds its own copy across the waits.
    _routine = StartRoutine([this, onComplete = std::move(onComplete)]() { return Show(onComplete); });
}

engine::Routine SlimesNotification::Show(std::function<void()> onComplete) {
    // With no holder there is nothing to slide, and the callback runs without any wait.
    if (_holder) {
        auto& tweens = GetRuntime().Tweens();
        _holder->anchoredPosition = {0.f, _hiddenPosition};
        auto in = tweens.AnchoredMove(*_holder, {0.f, 0.f}, _hideTime).SetEase(engine::anim::EaseCurve::OutBack);
        co_await engine::WaitSeconds{_hideTime};
        // With the default times the callback comes after 0.5 + 2 + 0.5 = 3 seconds.
        co_await engine::WaitSeconds{_hideDelay};
        auto out = tweens.AnchoredMove(*_holder, {0.f, _hiddenPosition}, _hideTime).SetEase(engine::anim::EaseCurve::OutBack);
        co_await engine::WaitSeconds{_hideTime};
    }
    if (onComplete) onComplete();
}

}  // namespace campfire

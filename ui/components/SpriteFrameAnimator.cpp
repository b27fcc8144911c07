/*
 * Plays a list of sprite names as a routine that starts on enable and passes each new frame to the
 * subclass's ShowFrame.
 */
#include "ui/components/SpriteFrameAnimator.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"

namespace campfire {

bool SpriteFrameAnimator::IsPlaying() const { return GetRuntime().Routines().IsRunning(animator); }

void SpriteFrameAnimator::OnEnable() {
    animator = StartRoutine([this] { return Play(); });
}

// The loop in Play tests this handle, so clearing it ends the animation.
void SpriteFrameAnimator::OnDisable() { animator = {}; }

engine::Routine SpriteFrameAnimator::Play() {
    const int n = static_cast<int>(List.size());
    if (n == 0) {
        if (!_warned) {
            _warned = true;
            engine::log::Warning("UI :: Sprite animation on '" + Object().Name() + "' has no frames");
        }
        co_return;
    }
    _index = RandStartIndex ? GetRuntime().GetRandom().Range(0, n) : 0;
    // The loop needs the handle that OnEnable stores once StartRoutine returns, so a frame passes
    // before the first test.
    co_await engine::NextFrame{};
    float elapsed = 0.f;
    while (animator) {
        elapsed += GetRuntime().Time().DeltaTime();
        const float frameTime = 1.f / static_cast<float>(Fps < 1 ? 1 : Fps);
        if (elapsed > frameTime) {
            const int count = static_cast<int>(List.size());  // the list may change while it plays
            if (count == 0) co_return;
            // The modulo also brings the index back in range when the list has shrunk: from index
            // 9 with 4 names left, 10 % 4 gives 2.
            _index = (_index + 1) % count;
            elapsed = 0.f;
            // Reaching 0 means the list has wrapped.
            if (_index == 0 && !LoopAnimation) {
                _index = count - 1;  // the last frame stays
                co_return;
            }
            ShowFrame(List[static_cast<std::size_t>(_index)]);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace campfire

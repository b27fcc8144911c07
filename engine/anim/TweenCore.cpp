/*
 * Takes a tween through delay, start, playback and end, turning its position into a fraction the
 * subclass writes. Advance and Complete share Begin, ApplyAt and Finish, and test IsActive again
 * between them because a callback may kill the tween.
 */
#include "engine/anim/TweenCore.h"

#include "engine/anim/TweenManager.h"

#include <cmath>

namespace engine::anim {

namespace {
// NaN, infinite and negative values become 0.
float Sane(float v) { return std::isfinite(v) && v > 0.f ? v : 0.f; }
}  // namespace

void TweenCore::SetDuration(float seconds) { _duration = Sane(seconds); }

float TweenCore::TotalDuration() const {
    if (loops < 0) return _duration;
    return _duration * static_cast<float>(loops < 1 ? 1 : loops);
}

void TweenCore::Begin() {
    if (_started) return;
    _started = true;
    OnStartValues();
    Call(&Callbacks::onStart);
}

void TweenCore::ApplyAt(double position, bool toEnd) {
    if (_drivesTime) {
        ApplyTime(position, toEnd);
        return;
    }
    float raw = 1.f;
    if (!toEnd && _duration > 0.f) {
        // With a duration of 2, position 2.5 gives loopIndex 1, local 0.5 and raw 0.25; Yoyo plays
        // odd loops backwards, so raw becomes 0.75.
        const double loopIndex = std::floor(position / _duration);
        const double local = position - loopIndex * _duration;
        raw = static_cast<float>(local / _duration);
        if (loopType == LoopType::Yoyo && std::fmod(loopIndex, 2.0) == 1.0) raw = 1.f - raw;
    } else if (toEnd && loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) {
        raw = 0.f;  // an even number of yoyo loops ends where it started
    }
    if (raw < 0.f) raw = 0.f;
    if (raw > 1.f) raw = 1.f;
    Apply(Easing::Evaluate(ease, raw), raw);
}

void TweenCore::Finish() {
    _complete = true;
    if (_hasOnUpdate) Call(&Callbacks::onUpdate);
    Call(&Callbacks::onComplete);
}

void TweenCore::Advance(float step) {
    if (!IsActive() || paused) return;
    double dt = Sane(step);
    if (_delayLeft < 0.0) _delayLeft = Sane(delay);
    if (_delayLeft > 0.0) {
        _delayLeft -= dt;
        if (_delayLeft > kSlack) return;
        // The part of the step beyond the delay is played at once: 0.1 left and a step of 0.25
        // start the tween at 0.15.
        dt = _delayLeft < 0.0 ? -_delayLeft : 0.0;
        _delayLeft = 0.0;
    }
    Begin();
    if (!IsActive()) return;  // a start callback killed it
    _position += dt;
    // A zero duration ends on its first step even when looping forever, as no position could
    // advance through it.
    const bool finite = loops >= 0 || _duration <= 0.f;
    const double total = TotalDuration();
    if (finite && _position >= total - kSlack) {
        _position = total;
        ApplyAt(_position, true);
        if (IsActive()) Finish();
        return;
    }
    ApplyAt(_position, false);
    if (IsActive() && _hasOnUpdate) Call(&Callbacks::onUpdate);
}

void TweenCore::Complete() {
    if (!IsActive()) return;
    Begin();
    if (!IsActive()) return;
    _position = TotalDuration();
    ApplyAt(_position, true);
    if (IsActive()) Finish();
}

void TweenCore::Kill(bool complete) {
    if (complete) Complete();
    // Complete may have run a callback that killed the tween; this keeps onKill to a single run.
    if (_killed) return;
    _killed = true;
    Call(&Callbacks::onKill);
}

void TweenCore::SetTarget(const void* target) {
    if (target == _target) return;
    TweenManager* manager = _manager;
    // The index is keyed by target, so the entry has to go while _target still holds the old key.
    if (manager) manager->Unindex(*this);
    _target = target;
    if (manager) manager->Index(*this);
}

}  // namespace engine::anim

/*
 * Forwards chained settings and playback calls from a handle to the shared TweenCore, so copies of
 * a handle steer the same tween. Each setter tests the core's state first and returns the handle
 * either way, which keeps a chain valid on an empty or ended one.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/SequenceCore.h"
#include "engine/log/Log.h"

namespace engine::anim {

Tween& Tween::SetEase(EaseCurve curve) {
    if (IsActive()) _core->ease = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive() && !_core->HasStarted()) _core->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (IsActive()) _core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (IsActive()) _core->SetTarget(target);
    return *this;
}

Tween& Tween::SetLifeObject(const SceneObject* object) {
    if (IsActive() && object) _core->lifeObjects.push_back(object);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!IsActive()) return *this;
    // A sequence leaves here with its loop settings untouched.
    if (dynamic_cast<SequenceCore*>(_core.get())) {
        log::Warning("TWEEN :: Loops are not applied to sequences");
        return *this;
    }
    // Negative counts all become -1 (forever) and 0 becomes 1: -5 repeats endlessly, 0 plays once.
    _core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    _core->loopType = type;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (IsActive()) _core->SetOnStart(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) _core->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) _core->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    // Looser than IsActive: a completed tween still runs its kill callback when the manager drops
    // it, so one can be set until then.
    if (_core && !_core->IsKilled()) _core->SetOnKill(std::move(callback));
    return *this;
}

Tween& Tween::Pause() {
    if (IsActive()) _core->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (IsActive()) _core->paused = false;
    return *this;
}

void Tween::Complete() {
    if (_core) _core->Complete();
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

}  // namespace engine::anim

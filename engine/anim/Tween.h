#pragma once

#include <functional>
#include <memory>

#include "engine/anim/EaseCurve.h"
#include "engine/anim/TweenCore.h"

namespace engine::anim {

// A handle on a running tween. Setters chain; every call on an empty handle, or on a tween
// that is already complete or killed, does nothing, so callers may keep handles around.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    // Runs on real (unscaled) time: keeps going while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTarget(const void* target);
    // The tween is killed (not completed) when `object` is destroyed: for tweens that write
    // into an object through a getter and setter of their own.
    Tween& SetLifeObject(const SceneObject* object);
    // `count` -1 repeats forever. Ignored on sequences.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();

    void Complete();
    void Kill(bool complete = false);

    bool Valid() const { return static_cast<bool>(_core); }
    // Playing or waiting: neither complete nor killed.
    bool IsActive() const { return _core && _core->IsActive(); }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    float Duration() const { return _core ? _core->TotalDuration() : 0.f; }
    float Elapsed() const { return _core ? _core->Elapsed() : 0.f; }
    EaseCurve Ease() const { return _core ? _core->ease : EaseCurve::Unset; }
    const void* Target() const { return _core ? _core->Target() : nullptr; }
    bool Unscaled() const { return _core && _core->unscaled; }

    const std::shared_ptr<TweenCore>& Core() const { return _core; }

    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

}  // namespace engine::anim

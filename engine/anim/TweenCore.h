#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/EaseCurve.h"

namespace engine {
class SceneObject;
}

namespace engine::anim {

class TweenManager;

enum class LoopType { Restart, Yoyo };

// The state every tween shares: timing, ease, target, callbacks and its place in the run
// (waiting for its delay, playing, complete, killed). Subclasses write the value.
// Owned by the manager (top level) or by a sequence (nested); handles share it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Moves the tween on by `dt` seconds (its delay first). Negative or NaN steps count as 0.
    void Advance(float dt);
    // Jumps to the end: start values are taken first if it never ran, the end values are
    // written and the start/complete callbacks run. Infinite loops end on a whole loop.
    void Complete();
    // Stops it for good; `complete` first jumps to the end as Complete does.
    void Kill(bool complete);

    // Seconds of one loop, and of the whole run without the delay (infinite loops: one loop).
    float Duration() const { return _duration; }
    float TotalDuration() const;
    // Seconds played since the delay ended.
    float Elapsed() const { return static_cast<float>(_position); }

    // Steps that come within this of an end count as reaching it: the frame clock counts whole
    // microseconds, but float deltas summed over many frames fall a hair short.
    static constexpr double kSlack = 1e-6;

    // Active: neither complete nor killed. A completed tween stays complete after the manager
    // drops it (which kills it).
    bool IsActive() const { return !_complete && !_killed; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool HasStarted() const { return _started; }

    // Settings (chained through the handle). What a frame's step reads comes first, so a tween
    // without callbacks is stepped from its first cache lines.
    EaseCurve ease = EaseCurve::Unset;
    float delay = 0.f;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;  // owned by a sequence, no longer ticked by the manager
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;

    // Callbacks, kept apart and made only for a tween that has one; an empty one clears it.
    void SetOnStart(std::function<void()> callback) { Set(&Callbacks::onStart, std::move(callback)); }
    void SetOnUpdate(std::function<void()> callback) {
        _hasOnUpdate = static_cast<bool>(callback);
        Set(&Callbacks::onUpdate, std::move(callback));
    }
    void SetOnComplete(std::function<void()> callback) { Set(&Callbacks::onComplete, std::move(callback)); }
    void SetOnKill(std::function<void()> callback) { Set(&Callbacks::onKill, std::move(callback)); }


    // What the tween is killed and completed by; the manager ticking it keeps its tweens by target.
    const void* Target() const { return _target; }
    void SetTarget(const void* target);

protected:
    void SetDuration(float seconds);
    // Takes the start values; called once, when the delay is over.
    virtual void OnStartValues() {}
    // Writes the value for the eased fraction `eased` of a loop (`raw` is the fraction before
    // the ease). Called for every step, the last one with raw = 1.
    virtual void Apply(float eased, float raw) = 0;
    // Sequences drive their children themselves: they get the raw time and no ease. A flag, not
    // a virtual call, as every step of every tween asks it.
    void DriveTimeItself() { _drivesTime = true; }
    virtual void ApplyTime(double /*position*/, bool /*toEnd*/) {}

private:
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };
    void Set(std::function<void()> Callbacks::*which, std::function<void()> callback) {
        if (!_callbacks) {
            if (!callback) return;
            _callbacks = std::make_unique<Callbacks>();
        }
        (*_callbacks).*which = std::move(callback);
    }
    // Runs one callback if set. The block is made once and never freed before the tween, so a
    // callback that sets callbacks leaves it in place.
    void Call(std::function<void()> Callbacks::*which) {
        if (_callbacks && (*_callbacks).*which) ((*_callbacks).*which)();
    }
    void Begin();
    void ApplyAt(double position, bool toEnd);
    void Finish();

    float _duration = 0.f;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _hasOnUpdate = false;
    bool _drivesTime = false;
    double _delayLeft = -1.0;  // < 0: not yet armed from `delay`
    double _position = 0.0;
    const void* _target = nullptr;
    friend class TweenManager;
    TweenManager* _manager = nullptr;  // the manager whose list holds it, if any
    std::unique_ptr<Callbacks> _callbacks;

public:
    // Scene objects whose destruction kills the tween (the objects it writes to); after the
    // state a step reads.
    std::vector<const SceneObject*> lifeObjects;
};

}  // namespace engine::anim

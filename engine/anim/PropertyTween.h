#pragma once

#include <functional>
#include <utility>

#include "engine/anim/Lerp.h"
#include "engine/anim/TweenCore.h"

namespace engine::anim {

// Drives one value from where it is when the tween starts (after its delay) to `end`, through
// a getter and a setter. `from` set: the value starts there instead (written at once by the
// caller when wanted). Snapping rounds every written value to whole numbers.
template <class T>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter get, Setter set, T end, float duration)
        : _get(std::move(get)), _set(std::move(set)), _end(std::move(end)) {
        SetDuration(duration);
    }

    void SetFrom(const T& from) {
        _start = from;
        _hasFrom = true;
    }
    bool snapping = false;

    const T& Start() const { return _start; }
    const T& End() const { return _end; }

protected:
    void OnStartValues() override {
        if (!_hasFrom && _get) _start = _get();
    }
    void Apply(float eased, float /*raw*/) override {
        T v = Lerp<T>::Between(_start, _end, eased);
        if (snapping) v = Lerp<T>::Snap(v);
        if (_set) _set(v);
    }

private:
    Getter _get;
    Setter _set;
    T _start{};
    T _end;
    bool _hasFrom = false;
};

// Drives a progress value 0..1 into a callback: for shapes that are not a straight line
// between two values (punches, jumps, curves).
class ProgressTween final : public TweenCore {
public:
    using Start = std::function<void()>;
    using Step = std::function<void(float eased)>;

    ProgressTween(Start start, Step step, float duration) : _start(std::move(start)), _step(std::move(step)) {
        SetDuration(duration);
    }

protected:
    void OnStartValues() override {
        if (_start) _start();
    }
    void Apply(float eased, float /*raw*/) override {
        if (_step) _step(eased);
    }

private:
    Start _start;
    Step _step;
};

}  // namespace engine::anim

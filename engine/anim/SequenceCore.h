#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine::anim {

// A timeline of nested tweens and callbacks. Children start at their place on it; each takes
// its start values when it begins, so a step continues from where the step before it ended.
// Sequences run linearly and once (loops and ease are not applied to the whole timeline).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() {
        SetDuration(0.f);
        DriveTimeItself();
    }

    // Puts `child` on the timeline at `at` seconds (its own delay then counts from there).
    void Insert(float at, std::shared_ptr<TweenCore> child);
    // The end of the last child: where Append puts the next one.
    float End() const { return _end; }
    // Where the last appended child started: where Join puts the next one.
    float LastStart() const { return _lastStart; }
    void SetLastStart(float at) { _lastStart = at; }
    // Grows the timeline without a child (an interval).
    void ExtendTo(float end);
    std::size_t ChildCount() const { return _children.size(); }

protected:
    void ApplyTime(double position, bool toEnd) override;
    void Apply(float, float) override {}

private:
    struct Entry {
        double at = 0.0;
        double played = 0.0;
        std::shared_ptr<TweenCore> tween;
    };
    std::vector<Entry> _children;  // ordered by `at`, then by insertion
    float _end = 0.f;
    float _lastStart = 0.f;
};

}  // namespace engine::anim

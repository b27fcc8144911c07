/*
 * Places child tweens on a timeline and, as the position moves on, hands each due child the time
 * it has not yet played. Completing the timeline completes every child still active.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> child) {
    if (!child) return;
    if (!std::isfinite(at) || at < 0.f) at = 0.f;
    child->nested = true;
    for (const SceneObject* o : child->lifeObjects) lifeObjects.push_back(o);
    const float childDelay = std::isfinite(child->delay) && child->delay > 0.f ? child->delay : 0.f;
    // A child at 1 with a delay of 0.5 and a total of 2 pushes the end to 3.5; one without a
    // finite total leaves the end unchanged.
    ExtendTo(at + childDelay + child->TotalDuration());
    auto pos = std::upper_bound(_children.begin(), _children.end(), static_cast<double>(at),
                                [](double a, const Entry& e) { return a < e.at; });
    _children.insert(pos, Entry{at, 0.f, std::move(child)});
}

void SequenceCore::ExtendTo(float end) {
    if (!std::isfinite(end)) return;
    if (end > _end) _end = end;
    SetDuration(_end);
}

void SequenceCore::ApplyTime(double position, bool toEnd) {
    // Index loop: a child's callback may add children to this sequence.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // A copy of the pointer, so the tween stays reachable if a callback makes the vector
        // reallocate.
        auto tween = _children[i].tween;
        if (!tween->IsActive()) continue;
        if (toEnd) {
            tween->Complete();
            continue;
        }
        // Children are ordered by start, so none after this one is due either.
        if (position + kSlack < _children[i].at) break;
        const double want = position - _children[i].at;
        const double dt = want - _children[i].played;
        _children[i].played = want;
        tween->Advance(static_cast<float>(dt > 0.0 ? dt : 0.0));
    }
}

}  // namespace engine::anim

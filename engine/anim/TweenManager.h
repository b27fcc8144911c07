#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/PropertyTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/math/Color.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::anim {

// Owns and ticks the running tweens. The runtime ticks it once a frame after the components'
// Update: scaled tweens get the game's delta, unscaled ones the real delta. A tween starts
// playing when made and is dropped when it completes or is killed. A tween made while the
// manager ticks starts with the next tick. Destroying a scene object kills the tweens that
// write to it (without completing them), so no tween writes into a dead object.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float scaledDelta, float unscaledDelta);

    // Kills the top-level tweens whose target is `target`, completing them first when asked.
    // Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

    // Called by a scene object when it is destroyed.
    void OnObjectDestroyed(const SceneObject* object);

    // Starts a tween built elsewhere (a custom TweenCore).
    Tween Add(std::shared_ptr<TweenCore> core);
    Sequence NewSequence();

    // A value through a getter and a setter; no target.
    template <class T>
    Tween To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
        return Add(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), std::move(end), duration));
    }
    // A progress 0..1 handed to `step` each frame (after the ease); `start` runs once when it
    // begins. For curves and shapes that are not a line between two values.
    Tween Progress(std::function<void()> start, std::function<void(float)> step, float duration);

    // Scene-object tweens: the target is the transform (or component), and the tween dies with
    // its object.
    Tween Move(Transform& transform, const glm::vec3& worldEnd, float duration, bool snapping = false);
    Tween LocalMove(Transform& transform, const glm::vec3& end, float duration, bool snapping = false);
    Tween Scale(Transform& transform, const glm::vec3& end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    Tween Rotate(Transform& transform, const glm::quat& worldEnd, float duration);
    Tween LocalRotate(Transform& transform, const glm::quat& end, float duration);
    // Swings the local scale (position) by `punch` and back: `vibrato` swings over the
    // duration, each smaller than the last; `elasticity` 0..1 scales the swings backwards.
    Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.f);
    Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.f);
    // Moves the world position to `worldEnd` in `jumps` arcs of height `power`.
    Tween Jump(Transform& transform, const glm::vec3& worldEnd, float power, int jumps, float duration,
               bool snapping = false);
    Tween Fade(CanvasGroup& group, float end, float duration);
    Tween ColorTo(Graphic& graphic, const Color& end, float duration);
    Tween AnchoredMove(RectTransform& rect, const glm::vec2& end, float duration, bool snapping = false);

private:
    friend class TweenCore;
    static Tween Own(Tween tween, const void* target, const SceneObject* life);
    // The tweens of the list by target, so a kill looks at its target's tweens alone.
    void Index(TweenCore& core);
    void Unindex(TweenCore& core);
    void Adopt(TweenCore& core);
    void Drop(TweenCore& core);  // leaves the list
    // The target's tweens, held while their callbacks run.
    std::vector<std::shared_ptr<TweenCore>> Targeting(const void* target) const;

    std::vector<std::shared_ptr<TweenCore>> _active;
    std::unordered_map<const void*, std::vector<TweenCore*>> _byTarget;
    int _updating = 0;
};

}  // namespace engine::anim

#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/EaseCurve.h"
#include "engine/anim/Tween.h"
#include "engine/math/Color.h"

namespace engine {
namespace anim {
class Animator;
class TweenManager;
}  // namespace anim
namespace render {
struct Material;
}
class CanvasGroup;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class UIProgressBar;

// The game's stock motions: pop-ins and pop-outs of world objects and UI groups, squash and
// stretch, a bounce, and property tweens that callers finish with their own ease, delay and
// callbacks. Shapes are fixed here; durations come from the callers. A null callback is fine.
// The UI pop-in and pop-out run on real time, like every UI animation (they keep going while
// the game is paused); the world-object motions run on game time.
class TweenExtensions {
public:
    using Callback = std::function<void()>;

    TweenExtensions() = delete;

    static void DoShowFancy(engine::SceneObject& object, float time, Callback completeCallback);
    static void DoShowFancy(engine::Transform& transform, float time, Callback completeCallback);
    static void DoHideFancy(engine::SceneObject& object, float time, Callback completeCallback);
    static void DoHideFancy(engine::Transform& transform, float time, Callback completeCallback);
    static void DoShowFancyUI(engine::CanvasGroup& group, float time, Callback completeCallback);
    static void DoHideFancyUI(engine::CanvasGroup& group, float time, Callback completeCallback);
    static void DoFancyUpgrade(engine::Transform& root, float time, Callback completeCallback);
    static void DoFancyBounce(engine::Transform& root, float time, float jumpPower, Callback completeCallback);

    static engine::anim::Tween DoSetAlpha(engine::CanvasGroup& canvasGroup, float targetAlpha, float time);
    // A material's own shader value (every renderer using the material sees it): `from` at
    // once, then towards `to`; the target is the material. Materials belong to no scene
    // object, so the manager is named.
    static engine::anim::Tween DoSetFloat(engine::anim::TweenManager& tweens, engine::render::Material& material,
                                          std::string_view property, float from, float to, float time);
    static engine::anim::Tween DoSetColor(engine::anim::TweenManager& tweens, engine::render::Material& material,
                                          std::string_view property, const engine::Color& from,
                                          const engine::Color& to, float time);
    static engine::anim::Tween DoSetColor(UIProgressBar& progressBar, const engine::Color& from,
                                          const engine::Color& to, float time);
    static engine::anim::Tween DoSetColor(engine::Label& text, const engine::Color& from, const engine::Color& to,
                                          float time);
    // `easing` Unset keeps the default ease.
    static engine::anim::Tween DoSetProgress(UIProgressBar& progressBar, float targetValue, float time,
                                             engine::anim::EaseCurve easing);
    // The weight of animator layer `layer`, from its current value; no target.
    static engine::anim::Tween DoWeightPower(engine::anim::Animator& animator, float targetValue, float time,
                                             int layer);
    static engine::anim::Tween DoAnchoredMove(engine::RectTransform& target, const glm::vec2& endValue,
                                              float duration, bool snapping);
    // Quadratic Bezier from the current world position through the pull of `midValue` to
    // `endValue`.
    static engine::anim::Tween DoBezierMove(engine::Transform& target, const glm::vec3& midValue,
                                            const glm::vec3& endValue, float duration);
};

}  // namespace campfire

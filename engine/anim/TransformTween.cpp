/*
 * Moves a transform along a punch or a jump. OnStartValues must run before Apply, as it records
 * the value that each step is computed from, so steps do not add up errors. Punches work in local
 * space and the jump in world space. The transform is not owned and must stay alive while the
 * tween can run.
 */
#include "engine/anim/TransformTween.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine::anim {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// A damped swing: `vibrato` oscillations that shrink to nothing at the end; backward swings
// scaled by `elasticity`.
float Punch(float t, int vibrato, float elasticity) {
    if (t <= 0.f || t >= 1.f) return 0.f;
    // With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75, and t = 0.75 gives -0.25, softened
    // to -0.125.
    const float s = std::sin(2.f * kPi * static_cast<float>(vibrato) * t) * (1.f - t);
    return s < 0.f ? s * elasticity : s;
}

}  // namespace

TransformTween::TransformTween(Shape shape, Transform& transform, const glm::vec3& amount, int count, float factor,
                               float duration, bool snapping)
    : _shape(shape), _transform(&transform), _amount(amount), _count(count), _factor(factor), _snapping(snapping) {
    SetDuration(duration);
}

void TransformTween::OnStartValues() {
    switch (_shape) {
        case Shape::PunchScale: _from = _transform->LocalScale(); break;
        case Shape::PunchPosition: _from = _transform->LocalPosition(); break;
        case Shape::Jump: _from = _transform->Position(); break;
    }
}

void TransformTween::Apply(float t, float /*raw*/) {
    switch (_shape) {
        case Shape::PunchScale: _transform->SetLocalScale(_from + _amount * Punch(t, _count, _factor)); break;
        case Shape::PunchPosition: _transform->SetLocalPosition(_from + _amount * Punch(t, _count, _factor)); break;
        case Shape::Jump: {
            glm::vec3 p = _from + (_amount - _from) * t;
            if (t < 1.f) {
                // f is the fraction of the current jump, and 4f(1 - f) is a parabola that peaks at
                // 1. With 2 jumps and height 3, t = 0.25 gives f = 0.5 and adds 3; t = 0.5 is back
                // on the line.
                const float f = t * static_cast<float>(_count) - std::floor(t * static_cast<float>(_count));
                p.y += _factor * 4.f * f * (1.f - f);
            }
            // Rounds after the arc is added, so the height snaps too.
            if (_snapping) p = glm::round(p);
            _transform->SetPosition(p);
            break;
        }
    }
}

}  // namespace engine::anim

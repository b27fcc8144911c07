#pragma once

#include <glm/glm.hpp>

#include "engine/anim/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::anim {

// The shaped moves of a transform (punches and jumps) written straight into it: the frame's
// step reads the tween alone, with no callback or start value held elsewhere.
class TransformTween final : public TweenCore {
public:
    enum class Shape { PunchScale, PunchPosition, Jump };

    // Punches: `amount` is the swing, `count` the vibrato, `factor` the elasticity (all sane).
    // Jump: `amount` is the world end, `count` the jumps, `factor` the height.
    TransformTween(Shape shape, Transform& transform, const glm::vec3& amount, int count, float factor, float duration,
                   bool snapping = false);

protected:
    void OnStartValues() override;
    void Apply(float eased, float raw) override;

private:
    Shape _shape;
    Transform* _transform;
    glm::vec3 _amount;
    glm::vec3 _from{0.f};
    int _count;
    float _factor;
    bool _snapping;
};

}  // namespace engine::anim

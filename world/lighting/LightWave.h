#pragma once

#include <utility>

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
namespace render {
class MeshRenderer;
}
}  // namespace engine

namespace campfire {

// A soft ring drawn into the light map whose strength can be animated.
class LightWave : public engine::Component {
public:
    static void ReadFields(LightWave& c, const engine::ComponentFields& f);

    void UpdateSource();
    void SetRenderState(bool active);
    void SetEdgePower(float power);
    // Linear, from the strength reached so far; the target is clamped to [0, 1].
    void AnimateEdgePower(float target, float time);
    float OuterEdgeSize() const { return _outerEdgeSize; }
    float EdgePower() const { return _edgePower; }
    std::pair<float, float> LastEdgeSize() const { return _lastEdgeSize; }
    float LastEdgePower() const { return _lastEdgePower; }

    engine::render::MeshRenderer* _renderer = nullptr;
    float _edgePower = 1.f;
    float _maxAlpha = 1.f;
    float _outerEdgeSize = 1.f;
    float _outerEdgeContrastA = 0.f, _outerEdgeContrastB = 0.f;
    float _innerEdgeSize = 1.f;
    float _innerEdgeContrastA = 0.f, _innerEdgeContrastB = 0.f;

protected:
    void Awake() override;

private:
    void WritePower();

    std::pair<float, float> _lastEdgeSize{0.f, 0.f};
    float _lastEdgePower = 0.f;
    engine::RoutineHandle _animation;
};

}  // namespace campfire

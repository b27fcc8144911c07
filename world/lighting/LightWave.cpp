/*
 * Turns the ring's edge settings into renderer properties and animates its strength. Awake writes
 * the full set through UpdateSource; SetEdgePower and the routine behind AnimateEdgePower then
 * rewrite only the strength, through WritePower. A change of scale, edge size or contrast
 * therefore needs another UpdateSource.
 */
#include "world/lighting/LightWave.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "world/lighting/LightScale.h"

namespace campfire {

void LightWave::ReadFields(LightWave& c, const engine::ComponentFields& f) {
    f.ReadRef("_renderer", c._renderer);  // else the renderer on its own object
    f.Read("_edgePower", c._edgePower);
    f.Read("_maxAlpha", c._maxAlpha);
    f.Read("_outerEdgeSize", c._outerEdgeSize);
    f.Read("_outerEdgeContrastA", c._outerEdgeContrastA);
    f.Read("_outerEdgeContrastB", c._outerEdgeContrastB);
    f.Read("_innerEdgeSize", c._innerEdgeSize);
    f.Read("_innerEdgeContrastA", c._innerEdgeContrastA);
    f.Read("_innerEdgeContrastB", c._innerEdgeContrastB);
}

void LightWave::Awake() {
    if (!_renderer) _renderer = Object().GetComponent<engine::render::MeshRenderer>();
    UpdateSource();
}

void LightWave::UpdateSource() {
    if (!_renderer) return;
    auto& props = _renderer->Properties();
    props.Clear();
    // Edges are measured against half the scale, where LightSource uses all of it: an outer edge
    // of 1 on an object scaled 10 becomes 0.2.
    const float half = LargestWorldScale(Object()) / 2.f;
    props.SetFloat("_EdgePower", _maxAlpha * _edgePower);
    _lastEdgeSize = {_outerEdgeSize / half, _innerEdgeSize / half};
    props.SetVector("_EdgeSize", {_lastEdgeSize.first, _lastEdgeSize.second, 0.f, 0.f});
    props.SetVector("_EdgeContrast", {_outerEdgeContrastA, _outerEdgeContrastB, _innerEdgeContrastA, _innerEdgeContrastB});
    _lastEdgePower = _edgePower;
}

void LightWave::SetRenderState(bool active) {
    if (_renderer) _renderer->SetEnabled(active);
}

// Needs a renderer; SetEdgePower and AnimateEdgePower check for one first.
void LightWave::WritePower() {
    _renderer->Properties().SetFloat("_EdgePower", _edgePower * _maxAlpha);
    _lastEdgePower = _edgePower;
}

void LightWave::SetEdgePower(float power) {
    if (!_renderer) return;
    _edgePower = power;
    WritePower();
}

void LightWave::AnimateEdgePower(float target, float time) {
    if (!_renderer) return;
    // Two running animations would overwrite each other's strength every frame.
    StopRoutine(_animation);
    target = std::clamp(target, 0.f, 1.f);
    _animation = StartRoutine([this, target, time]() -> engine::Routine {
        const float start = _edgePower;
        float elapsed = 0.f;
        auto& clock = Object().GetRuntime().Time();
        // Time advances before use, so the last step lands on the target: with time 1 and frames
        // of 0.4, f is 0.4, 0.8, then 1. Time 0 still gets one step, straight to the target; a
        // negative time gets none.
        while (elapsed <= time) {
            elapsed += clock.DeltaTime();
            const float f = time > 0.f ? std::clamp(elapsed / time, 0.f, 1.f) : 1.f;
            _edgePower = start + (target - start) * f;
            WritePower();
            co_await engine::NextFrame{};
        }
    });
}

}  // namespace campfire

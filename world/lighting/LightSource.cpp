/*
 * Writes the light's colour, edge width and edge contrast into its renderer's properties, once
 * from Awake; later changes to the fields or the object's scale show only after another
 * UpdateSource.
 */
#include "world/lighting/LightSource.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/lighting/LightScale.h"

namespace campfire {

void LightSource::ReadFields(LightSource& c, const engine::ComponentFields& f) {
    f.ReadRef("_renderer", c._renderer);  // else the renderer on its own object
    f.Read("_lightColor", c._lightColor);
    f.Read("_edgeSize", c._edgeSize);
    f.Read("_edgeContrastA", c._edgeContrastA);
    f.Read("_edgeContrastB", c._edgeContrastB);
}

void LightSource::Awake() {
    if (!_renderer) _renderer = Object().GetComponent<engine::render::MeshRenderer>();
    UpdateSource();
}

void LightSource::UpdateSource() {
    if (!_renderer) return;
    auto& props = _renderer->Properties();
    props.Clear();
    const float s = LargestWorldScale(Object());
    props.SetColor("_LightColor", _lightColor);
    // The shader gets the edge as a fraction of the object's largest scale: 0.5 on an object
    // scaled 10 is written as 0.05.
    props.SetFloat("_EdgeSize", _edgeSize / s);
    props.SetVector("_EdgeContrast", {_edgeContrastA, _edgeContrastB, 0.f, 0.f});
}

}  // namespace campfire

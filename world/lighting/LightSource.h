#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
namespace render {
class MeshRenderer;
}
}  // namespace engine

namespace campfire {

// A soft-edged light disc drawn into the light map: writes its colour and edge into its
// renderer's properties, relative to its world size.
class LightSource : public engine::Component {
public:
    static void ReadFields(LightSource& c, const engine::ComponentFields& f);

    void UpdateSource();
    float OuterEdgeSize() const { return _edgeSize; }

    engine::render::MeshRenderer* _renderer = nullptr;
    engine::Color _lightColor{1.f, 1.f, 1.f, 1.f};
    float _edgeSize = 0.5f;
    float _edgeContrastA = 0.f;
    float _edgeContrastB = 1.f;

protected:
    void Awake() override;
};

}  // namespace campfire

#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
namespace render {
class MeshRenderer;
}
}  // namespace engine

namespace campfire {

// The wall at the edge of the campfire's light: a band standing on the unit circle, seen from
// both sides. Its world size comes from the object's scale; the diameter only sets how finely
// it is divided and how often the texture repeats.
class CampfireRing : public engine::Component {
public:
    static void ReadFields(CampfireRing& c, const engine::ComponentFields& f);

    static engine::render::Mesh BuildRingMesh(float diameter, float height, int segmentsPerUnit);

    void RebuildMesh(float diameter);
    void BuildRing() { RebuildMesh(10.f); }
    const engine::render::MeshPtr& CurrentMesh() const { return _mesh; }

    engine::render::MeshRenderer* _meshRenderer = nullptr;
    float _height = 1.f;
    int _segmentsPerUnit = 2;

protected:
    void Awake() override;

private:
    engine::render::MeshPtr _mesh;
};

}  // namespace campfire

#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshParams.h"
#include "engine/scene/Component.h"
#include "world/ambience/GrassLayout.h"

namespace engine {
class ComponentFields;
class SceneObject;
namespace render {
class InstancedRenderer;
}
}  // namespace engine

namespace campfire {

// Covers an area with grass: one blade mesh drawn at every stored blade transform in
// instanced draws. The area's outline is the (x, z) of the spawner's descendants, in
// hierarchy order (its own draw child left out). The layout is made once by Regenerate (when the spawner wakes without
// stored blades) and then only drawn; a fixed seed keeps it the same every run.
class GrassSpawner : public engine::Component {
public:
    static void ReadFields(GrassSpawner& g, const engine::ComponentFields& f);

    std::string _mesh;  // a shape of MeshBuilders
    engine::render::MeshParams _meshParams;
    std::string _material;
    GrassLayoutParams _layout;
    std::uint64_t _seed = 1;
    std::vector<glm::mat4> _matrix;
    int _matrixSize = 0;

    void Regenerate();
    std::vector<glm::vec2> Polygon() const;
    engine::render::InstancedRenderer* Renderer() const { return _renderer; }

protected:
    void Awake() override;

private:
    engine::SceneObject* _blades = nullptr;
    engine::render::InstancedRenderer* _renderer = nullptr;
};

}  // namespace campfire

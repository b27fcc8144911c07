#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine::render {

struct Material;
class RenderWorld;

// Draws one mesh with one material at many world matrices in instanced draws: one draw per
// chunk of at most kMaxInstancesPerDraw matrices, each chunk culled by its own bounds. The
// matrices are in world space (the object's transform is not applied). Grass, rain and other
// crowds of one small shape use it.
class InstancedRenderer : public Component {
public:
    static constexpr int kMaxInstancesPerDraw = 4096;

    struct Chunk {
        int first = 0;
        int count = 0;
        Bounds bounds;
    };

    std::string meshName;
    MeshParams meshParams;
    std::string materialName = "default";

    void SetMesh(MeshPtr mesh);
    void SetShape(std::string name, MeshParams params);
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMaterial(std::string name);
    const Material* GetMaterial() const { return _material; }
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    // Replaces the matrices (and recomputes the chunk bounds).
    void SetInstances(std::vector<glm::mat4> matrices);
    const std::vector<glm::mat4>& Instances() const { return _matrices; }
    const std::vector<Chunk>& Chunks() const { return _chunks; }
    int Layer() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();
    void Rechunk();

    RenderWorld* _world = nullptr;
    MeshPtr _mesh;
    const Material* _material = nullptr;
    PropertyBlock _properties;
    std::vector<glm::mat4> _matrices;
    std::vector<Chunk> _chunks;
    bool _registered = false;
};

}  // namespace engine::render

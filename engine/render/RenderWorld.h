#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/ShaderGlobals.h"

namespace engine {
class Assets;
class Runtime;
}  // namespace engine

namespace engine::particles {
class ParticleSystem;
}

namespace engine::render {

class Camera3D;
class InstancedRenderer;
class Light3D;
class MeshBuilderTable;
class MeshRenderer;

// The 3D side of one runtime: the enabled renderers, cameras and lights, the materials, the
// shader globals, the shared procedural meshes and the merged static scenery. One per
// runtime (Of), made on first use; its materials come from the content folder "Materials".
class RenderWorld {
public:
    // Merged static geometry of one material, layer and property set within one square cell
    // of the ground (cells keep culling useful; the count of draws stays small).
    struct StaticBatch {
        const Material* material = nullptr;
        int layer = 0;
        PropertyBlock properties;  // without "_Color", which is baked into the vertex colours
        MeshPtr mesh;
        Bounds bounds;
        std::size_t members = 0;
    };

    // `builders`: the shapes a game adds (kept by the caller, outliving the world).
    explicit RenderWorld(Assets* assets = nullptr, const MeshBuilderTable* builders = nullptr);
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    static RenderWorld& Of(Runtime& runtime);

    MaterialLibrary& Materials() { return _materials; }
    ShaderGlobals& Globals() { return _globals; }
    const ShaderGlobals& Globals() const { return _globals; }

    // The shape `name` with `params`, built once and shared; nullptr (logged once) for a
    // name no builder knows (the game's table first, then MeshBuilders).
    MeshPtr SharedMesh(std::string_view name, const MeshParams& params);

    // Canvas pixels the world was last drawn at; cameras measure screen points against it.
    glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size);

    // Side of the square ground cells static scenery is merged by (world units).
    float StaticCellSize() const { return _cellSize; }
    void SetStaticCellSize(float size);

    void AddRenderer(MeshRenderer* renderer);
    void RemoveRenderer(MeshRenderer* renderer);
    void RefreshRenderer(MeshRenderer* renderer);
    const std::vector<MeshRenderer*>& DynamicRenderers() const { return _dynamic; }
    std::size_t StaticRendererCount() const { return _staticCount; }
    // The merged static scenery, rebuilt where something changed.
    const std::vector<const StaticBatch*>& StaticBatches();

    void AddInstanced(InstancedRenderer* renderer);
    void RemoveInstanced(InstancedRenderer* renderer);
    const std::vector<InstancedRenderer*>& InstancedRenderers() const { return _instanced; }

    void AddParticles(particles::ParticleSystem* system);
    void RemoveParticles(particles::ParticleSystem* system);
    const std::vector<particles::ParticleSystem*>& ParticleSystems() const { return _particles; }

    void AddCamera(Camera3D* camera);
    void RemoveCamera(Camera3D* camera);
    // Enabled cameras, lowest depth first (ties: the order they were enabled).
    std::vector<Camera3D*> Cameras() const;
    // The enabled camera marked main, else the first of Cameras(); nullptr when none.
    Camera3D* MainCamera() const;

    void AddLight(Light3D* light);
    void RemoveLight(Light3D* light);
    const std::vector<Light3D*>& Lights() const { return _lights; }

private:
    // One material slot of a static renderer.
    struct Member {
        MeshRenderer* renderer = nullptr;
        int slot = 0;
        friend bool operator==(const Member&, const Member&) = default;
    };
    struct Batch {
        StaticBatch data;
        std::vector<Member> members;
        bool dirty = true;
    };
    using BatchKey = std::tuple<const Material*, int, std::string, int, int>;
    BatchKey KeyOf(const MeshRenderer& renderer, int slot) const;
    void RebuildBatch(Batch& batch);

    MaterialLibrary _materials;
    const MeshBuilderTable* _builders = nullptr;
    ShaderGlobals _globals;
    std::unordered_map<std::string, MeshPtr> _meshes;
    glm::vec2 _screenSize{ReferenceSpace::kReferenceWidth, ReferenceSpace::kReferenceHeight};
    float _cellSize = 64.f;

    std::vector<MeshRenderer*> _dynamic;
    std::map<BatchKey, Batch> _batches;
    std::unordered_map<const MeshRenderer*, std::vector<BatchKey>> _staticKeys;  // one per slot
    std::size_t _staticCount = 0;
    bool _batchesDirty = false;
    std::vector<const StaticBatch*> _batchList;

    std::vector<InstancedRenderer*> _instanced;
    std::vector<particles::ParticleSystem*> _particles;
    std::vector<Camera3D*> _cameras;
    std::vector<Light3D*> _lights;
};

}  // namespace engine::render

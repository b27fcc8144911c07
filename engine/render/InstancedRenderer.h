#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Component.h"

namespace engine::render {

struct Material;
class RenderWorld;

// Draws one mesh with one material at many world matrices in instanced draws: one draw per
// chunk of at most kMaxInstancesPerDraw matrices, each chunk culled by its own bounds. The
// matrices are in world space (the object's transform is not applied). Grass, rain and other
// crowds of one small shape use it.
class InstancedRenderer : public RendererComponent {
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

    // Replaces the matrices (and recomputes the chunk bounds, instance by instance: for shapes
    // set once, like a field of grass).
    void SetInstances(std::vector<glm::mat4> matrices);
    // Replaces the matrices of a crowd that changes every frame (particles): every chunk takes
    // the one world box given, and the storage is reused, so a frame costs one copy. An empty
    // list over an empty one changes nothing.
    void SetInstances(std::span<const glm::mat4> matrices, const Bounds& bounds);
    // The same without the copy: the renderer takes `matrices` and hands back the ones it held,
    // for the caller to fill next time.
    void SwapInstances(std::vector<glm::mat4>& matrices, const Bounds& bounds);
    const std::vector<glm::mat4>& Instances() const { return _matrices; }
    // Called by the world renderer before each frame it draws, so an effect nobody draws
    // (a headless game) computes no matrices.
    void SetDrawTimeFill(std::function<void()> fill) { _drawTimeFill = std::move(fill); }
    void PrepareDraw() {
        if (_drawTimeFill) _drawTimeFill();
    }
    const std::vector<Chunk>& Chunks() const { return _chunks; }
    // Grows whenever the matrices change, so a backend can keep what it uploaded for a version.
    std::uint64_t Version() const { return _version; }
    int Layer() const;
    // The box round every chunk.
    Bounds WorldBounds() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();
    void Rechunk();
    void Rechunk(const Bounds& bounds);

    RenderWorld* _world = nullptr;
    MeshPtr _mesh;
    const Material* _material = nullptr;
    PropertyBlock _properties;
    std::vector<glm::mat4> _matrices;
    std::vector<Chunk> _chunks;
    bool _registered = false;
    std::uint64_t _version = 0;
    // The one box of SetInstances(span, bounds), kept for a mesh set later; empty when the
    // chunks are bounded instance by instance.
    Bounds _sharedBounds;
    std::function<void()> _drawTimeFill;
};

}  // namespace engine::render

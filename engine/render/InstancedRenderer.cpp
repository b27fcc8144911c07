/*
 * Keeps a crowd's matrices and cuts them into chunks that can be culled and drawn one by one. Mesh
 * and material may be named before the world is known; Resolve looks them up once it is. Every
 * change of mesh or matrices ends in Rechunk, so the chunks match both, while the version follows
 * the matrices alone.
 */
#include "engine/render/InstancedRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

void InstancedRenderer::Awake() {
    _world = &RenderWorld::Of(GetRuntime());
    Resolve();
}

void InstancedRenderer::Resolve() {
    if (!_world) return;
    // Only fills what is still unset, so a mesh given through SetMesh is kept and repeated calls
    // are harmless.
    if (!_mesh && !meshName.empty()) _mesh = _world->SharedMesh(meshName, meshParams);
    if (!_material) _material = &_world->Materials().Get(materialName);
    Rechunk();
}

void InstancedRenderer::OnEnable() {
    // Covers being enabled before Awake has found the world.
    if (!_world) Awake();
    Resolve();
    _world->AddInstanced(this);
    _registered = true;
}

void InstancedRenderer::OnDisable() {
    if (_world && _registered) _world->RemoveInstanced(this);
    _registered = false;
}

void InstancedRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    Rechunk();
}

void InstancedRenderer::SetShape(std::string name, MeshParams params) {
    meshName = std::move(name);
    meshParams = std::move(params);
    // Without a world the old mesh is dropped and Resolve fetches the new one by name later.
    _mesh = _world ? _world->SharedMesh(meshName, meshParams) : nullptr;
    Rechunk();
}

void InstancedRenderer::SetMaterial(std::string name) {
    materialName = std::move(name);
    _material = _world ? &_world->Materials().Get(materialName) : nullptr;
}

void InstancedRenderer::SetInstances(std::vector<glm::mat4> matrices) {
    _matrices = std::move(matrices);
    // Must be emptied before Rechunk, which would otherwise put the previous crowd's box on the
    // new matrices.
    _sharedBounds = Bounds{};
    ++_version;
    Rechunk();
}

void InstancedRenderer::SetInstances(std::span<const glm::mat4> matrices, const Bounds& bounds) {
    if (matrices.empty() && _matrices.empty()) return;
    _matrices.assign(matrices.begin(), matrices.end());
    ++_version;
    // Without a box (an empty one) the chunks are bounded instance by instance.
    _sharedBounds = bounds;
    Rechunk();
}

void InstancedRenderer::SwapInstances(std::vector<glm::mat4>& matrices, const Bounds& bounds) {
    if (matrices.empty() && _matrices.empty()) return;
    // The caller gets the old matrices back as they were, so it has to clear or overwrite them.
    _matrices.swap(matrices);
    ++_version;
    _sharedBounds = bounds;
    Rechunk();
}

void InstancedRenderer::Rechunk() {
    if (!_sharedBounds.Empty()) {
        Rechunk(_sharedBounds);
        return;
    }
    _chunks.clear();
    if (!_mesh) return;
    const Bounds local = _mesh->GetBounds();
    if (local.Empty()) return;
    const int total = static_cast<int>(_matrices.size());
    // 10000 matrices make chunks of 4096, 4096 and 1808. Each box is built from the mesh's box
    // under every matrix of its chunk, so the cost grows with the instance count.
    for (int first = 0; first < total; first += kMaxInstancesPerDraw) {
        Chunk c;
        c.first = first;
        c.count = std::min(kMaxInstancesPerDraw, total - first);
        for (int i = first; i < first + c.count; ++i) c.bounds.Encapsulate(local.Transformed(_matrices[static_cast<std::size_t>(i)]));
        _chunks.push_back(c);
    }
}

// The given box must enclose the whole crowd: each chunk carries it, so culling by it keeps or
// drops them all together.
void InstancedRenderer::Rechunk(const Bounds& bounds) {
    _chunks.clear();
    if (!_mesh || _mesh->GetBounds().Empty()) return;
    const int total = static_cast<int>(_matrices.size());
    for (int first = 0; first < total; first += kMaxInstancesPerDraw)
        _chunks.push_back({first, std::min(kMaxInstancesPerDraw, total - first), bounds});
}

int InstancedRenderer::Layer() const { return Object().Layer(); }

Bounds InstancedRenderer::WorldBounds() const {
    Bounds all;
    for (const Chunk& c : _chunks) all.Encapsulate(c.bounds);
    return all;
}

}  // namespace engine::render

/*
 * Registers what a scene draws (renderers, cameras, lights, particle systems) as plain pointers,
 * and caches shared meshes. Static renderers are grouped into batches by material, layer,
 * properties other than colour, and grid cell. Adding or removing one marks its batches dirty, and
 * StaticBatches merges the dirty ones when next asked. A registered object must be removed before
 * it is destroyed, and a static renderer that changes needs RefreshRenderer, because its batch
 * holds a merged copy of the old state.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/render/Camera3D.h"
#include "engine/render/Light3D.h"
#include "engine/render/MeshBuilderTable.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {

RenderWorld::RenderWorld(Assets* assets, const MeshBuilderTable* builders) : _builders(builders) {
    if (!assets) return;
    // Every listed material document is loaded up front; one whose text cannot be read is skipped.
    for (const std::string& name : assets->ListDocuments("Materials")) {
        const auto text = assets->ReadText("Materials/" + name + ".json");
        if (text) _materials.LoadDocument(*text, "Materials/" + name);
    }
}

RenderWorld::~RenderWorld() = default;

RenderWorld& RenderWorld::Of(Runtime& runtime) {
    auto& root = runtime.Injection();
    // Made on first use and kept by the process root.
    if (auto* world = root.TryGet<RenderWorld>()) return *world;
    auto world = std::make_shared<RenderWorld>(&runtime.GetAssets(), &runtime.Components().Extension<MeshBuilderTable>());
    // The reference is taken first because `world` is moved into the binding on the next line.
    RenderWorld& ref = *world;
    root.BindValue<RenderWorld>(ref, std::move(world));
    return ref;
}

MeshPtr RenderWorld::SharedMesh(std::string_view name, const MeshParams& params) {
    // Requests with the same name and the same parameter key share one mesh.
    std::string key = std::string(name) + "|" + params.Key();
    auto it = _meshes.find(key);
    if (it != _meshes.end()) return it->second;
    MeshPtr mesh = _builders ? _builders->Build(name, params) : MeshBuilders::Build(name, params);
    if (!mesh) log::Warning("RENDER :: no mesh builder is named \"" + std::string(name) + "\"; nothing drawn");
    _meshes.emplace(std::move(key), mesh);  // a miss is kept too: logged once
    return mesh;
}

void RenderWorld::SetScreenSize(glm::vec2 size) {
    // A zero, negative or non-finite size is ignored and the previous one stays.
    if (size.x > 0.f && size.y > 0.f && std::isfinite(size.x) && std::isfinite(size.y)) _screenSize = size;
}

void RenderWorld::SetStaticCellSize(float size) {
    // Written as !(size > 0) so that NaN is refused as well; `size <= 0` would let it through.
    if (!(size > 0.f) || !std::isfinite(size) || size == _cellSize) return;
    _cellSize = size;
    // A renderer with several material slots is a member once per slot, so it is gathered only
    // once here. The keys must be cleared before the renderers are added again, or AddRenderer
    // would take them as already registered.
    std::vector<MeshRenderer*> all;
    for (auto& [key, batch] : _batches)
        for (const Member& m : batch.members)
            if (std::find(all.begin(), all.end(), m.renderer) == all.end()) all.push_back(m.renderer);
    _batches.clear();
    _staticKeys.clear();
    _staticCount = 0;
    for (MeshRenderer* r : all) AddRenderer(r);
}

RenderWorld::BatchKey RenderWorld::KeyOf(const MeshRenderer& renderer, int slot) const {
    std::string props;
    const PropertyBlock values = renderer.CombinedProperties(slot);
    for (const auto& [name, v] : values.Values()) {
        // Colour is left out of the key because RebuildBatch passes it to the merge as each
        // member's tint, so renderers that differ only in "_Color" can share a batch.
        if (name == "_Color") continue;
        props += name + ":" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "," +
                 std::to_string(v.w) + ";";
    }
    // Without bounds, the translation column of the world matrix stands in for the centre.
    const glm::vec3 c = renderer.WorldBounds().Empty() ? renderer.WorldMatrix()[3] : renderer.WorldBounds().Center();
    // Cells are centred on the origin, where scenes tend to gather.
    auto cell = [&](float v) {  // far-off or broken positions share the outermost cells
        // With a cell size of 10, cell 0 spans -5 up to but not including 5: 4.9 gives 0 and 5
        // gives 1. Clamping keeps the cast within int's range, and a non-finite value takes cell
        // 0.
        const float f = std::floor(v / _cellSize + 0.5f);
        return std::isfinite(f) ? static_cast<int>(std::clamp(f, -1e6f, 1e6f)) : 0;
    };
    // Height plays no part: objects stacked above each other fall into the same cell.
    const int cx = cell(c.x);
    const int cz = cell(c.z);
    return {renderer.GetMaterial(slot), renderer.Layer(), props, cx, cz};
}

void RenderWorld::AddRenderer(MeshRenderer* renderer) {
    if (!renderer) return;
    if (!renderer->isStatic) {
        if (std::find(_dynamic.begin(), _dynamic.end(), renderer) == _dynamic.end()) _dynamic.push_back(renderer);
        return;
    }
    if (_staticKeys.count(renderer)) return;
    std::vector<BatchKey> keys;
    // A renderer with no materials still gets slot 0, so it is batched and counted like the
    // others.
    for (int slot = 0; slot < std::max(renderer->MaterialCount(), 1); ++slot) {
        BatchKey key = KeyOf(*renderer, slot);
        Batch& batch = _batches[key];
        batch.members.push_back({renderer, slot});
        batch.dirty = true;
        keys.push_back(std::move(key));
    }
    // The keys are stored as they were at registration, so RemoveRenderer can find the batches
    // even after the renderer has moved or changed material.
    _staticKeys.emplace(renderer, std::move(keys));
    ++_staticCount;
    _batchesDirty = true;
}

void RenderWorld::RemoveRenderer(MeshRenderer* renderer) {
    // Both registries are searched rather than trusting isStatic, which may have changed since the
    // renderer was added.
    auto dyn = std::find(_dynamic.begin(), _dynamic.end(), renderer);
    if (dyn != _dynamic.end()) {
        _dynamic.erase(dyn);
        return;
    }
    auto found = _staticKeys.find(renderer);
    if (found == _staticKeys.end()) return;
    for (const BatchKey& key : found->second) {
        auto batch = _batches.find(key);
        // Two slots can share one key. The first round then removes both members and may erase the
        // batch, so the second round finds none.
        if (batch == _batches.end()) continue;
        auto& members = batch->second.members;
        members.erase(std::remove_if(members.begin(), members.end(), [&](const Member& m) { return m.renderer == renderer; }),
                      members.end());
        batch->second.dirty = true;
        // Erasing ends the life of `members` and of the iterator, so it has to come last.
        if (members.empty()) _batches.erase(batch);
    }
    _staticKeys.erase(found);
    --_staticCount;
    // _batchList may still point at an erased batch; this flag makes StaticBatches rebuild it.
    _batchesDirty = true;
}

void RenderWorld::RefreshRenderer(MeshRenderer* renderer) {
    const bool wasStatic = _staticKeys.count(renderer) != 0;
    const bool wasDynamic = std::find(_dynamic.begin(), _dynamic.end(), renderer) != _dynamic.end();
    // A renderer that was never added, or has been removed, is not brought in by a refresh.
    if (!wasStatic && !wasDynamic) return;
    RemoveRenderer(renderer);
    // Adding again reads isStatic and computes the keys afresh, so a renderer can change cell,
    // batch or even registry here.
    AddRenderer(renderer);
}

// Merges the members into one new mesh, each transformed by its world matrix and limited to the
// sub-mesh of its slot. A member without a mesh adds no geometry but still counts in `members`.
void RenderWorld::RebuildBatch(Batch& batch) {
    auto merged = std::make_shared<Mesh>();
    std::size_t vertices = 0;
    for (const Member& m : batch.members)
        if (m.renderer->GetMesh()) vertices += m.renderer->GetMesh()->Vertices().size();
    merged->Vertices().reserve(vertices);
    merged->Indices().reserve(vertices);
    for (const Member& m : batch.members) {
        const MeshPtr& mesh = m.renderer->GetMesh();
        if (!mesh) continue;
        const PropertyBlock values = m.renderer->CombinedProperties(m.slot);
        Color tint = Color::White();
        if (const glm::vec4* c = values.Find("_Color")) tint = {c->x, c->y, c->z, c->w};
        merged->Append(*mesh, m.renderer->WorldMatrix(), tint, mesh->SubMeshAt(m.slot));
    }
    batch.data.members = batch.members.size();
    batch.data.bounds = merged->GetBounds();
    batch.data.mesh = std::move(merged);
    if (!batch.members.empty()) {
        // All members have the same key, so the first can supply the material, layer and
        // properties for the whole batch. "_Color" is dropped because the merge has already been
        // given each member's tint.
        const Member& first = batch.members.front();
        batch.data.material = first.renderer->GetMaterial(first.slot);
        batch.data.layer = first.renderer->Layer();
        batch.data.properties = first.renderer->CombinedProperties(first.slot);
        batch.data.properties.Remove("_Color");
    }
    batch.dirty = false;
}

const std::vector<const RenderWorld::StaticBatch*>& RenderWorld::StaticBatches() {
    // Starts from the flag because removing a batch's last member erases it and leaves no dirty
    // batch to notice.
    bool any = _batchesDirty;
    for (auto& [key, batch] : _batches) {
        if (!batch.dirty) continue;
        RebuildBatch(batch);
        any = true;
    }
    if (any) {
        _batchList.clear();
        // Batches that merged to no indices stay registered but are not listed. The pointers lead
        // into _batches, so callers should ask again after renderers are added or removed.
        for (auto& [key, batch] : _batches)
            if (batch.data.mesh && !batch.data.mesh->Indices().empty()) _batchList.push_back(&batch.data);
        _batchesDirty = false;
    }
    return _batchList;
}

void RenderWorld::AddCamera(Camera3D* camera) {
    if (!camera || std::find(_cameras.begin(), _cameras.end(), camera) != _cameras.end()) return;
    _cameras.push_back(camera);
}

std::vector<Camera3D*> RenderWorld::Cameras() const {
    std::vector<Camera3D*> sorted = _cameras;
    // Lower depth comes first, and the stable sort keeps cameras of equal depth in the order they
    // were added. Sorting a copy leaves _cameras in that order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Camera3D* a, const Camera3D* b) { return a->depth < b->depth; });
    return sorted;
}

void RenderWorld::RemoveCamera(Camera3D* camera) {
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), camera), _cameras.end());
}

Camera3D* RenderWorld::MainCamera() const {
    // A camera drawing into a texture never films the screen.
    Camera3D* first = nullptr;
    // Going in depth order, the first camera flagged `main` wins; without one, it is the
    // lowest-depth camera that draws to the screen, or nullptr if there is none.
    for (Camera3D* c : Cameras()) {
        if (c->RendersToTexture()) continue;
        if (c->main) return c;
        if (!first) first = c;
    }
    return first;
}

void RenderWorld::AddInstanced(InstancedRenderer* renderer) {
    // Null and already listed pointers are ignored, so one removal is enough however often a
    // renderer was added.
    if (renderer && std::find(_instanced.begin(), _instanced.end(), renderer) == _instanced.end()) _instanced.push_back(renderer);
}

void RenderWorld::RemoveInstanced(InstancedRenderer* renderer) {
    _instanced.erase(std::remove(_instanced.begin(), _instanced.end(), renderer), _instanced.end());
}

void RenderWorld::AddParticles(particles::ParticleSystem* system) {
    if (system && std::find(_particles.begin(), _particles.end(), system) == _particles.end()) _particles.push_back(system);
}

void RenderWorld::RemoveParticles(particles::ParticleSystem* system) {
    // Removing a system that is not listed changes nothing.
    _particles.erase(std::remove(_particles.begin(), _particles.end(), system), _particles.end());
}

void RenderWorld::AddLight(Light3D* light) {
    // Lights keep the order they were added in, without duplicates.
    if (light && std::find(_lights.begin(), _lights.end(), light) == _lights.end()) _lights.push_back(light);
}

void RenderWorld::RemoveLight(Light3D* light) { _lights.erase(std::remove(_lights.begin(), _lights.end(), light), _lights.end()); }

}  // namespace engine::render

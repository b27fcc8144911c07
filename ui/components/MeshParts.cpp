/*
 * Keeps two parallel lists of the renderers and mesh filters on an object's direct children, and
 * sends shader values, materials and meshes to them. InitBasics has to run first, since it sets
 * the owner and fills the lists. Later changes and mesh reads go through Prune before they follow
 * a stored pointer, because a child may have been destroyed in between. The value setters write
 * into one shared block and then hand that block to the material slots.
 */
#include "ui/components/MeshParts.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

// The renderers that take property blocks and materials per slot.
engine::render::MeshRenderer* WithSlots(engine::render::RendererComponent* r) {
    // HasMaterialSlots is what makes this unchecked cast valid, so a renderer type that answers
    // true must derive from MeshRenderer.
    return r && r->HasMaterialSlots() ? static_cast<engine::render::MeshRenderer*>(r) : nullptr;
}

}  // namespace

bool MeshParts::InitBasics(engine::Transform& transform) {
    _owner = &transform;
    obj_renderers.clear();
    obj_meshFilters.clear();
    for (engine::SceneObject* child : transform.Owner().Children()) {
        auto* r = child->GetComponent<engine::render::RendererComponent>();
        auto* f = child->GetComponent<engine::render::MeshFilter>();
        // A child needs both parts, which keeps the two lists matched index for index.
        if (!r || !f) continue;
        obj_renderers.push_back(r);
        obj_meshFilters.push_back(f);
    }
    // Having nothing to measure counts as done, so MeshObjectOf does not measure again in Start.
    if (obj_renderers.empty()) return true;
    engine::render::Bounds bounds = obj_renderers.front()->WorldBounds();
    for (auto* r : obj_renderers) bounds.Encapsulate(r->WorldBounds());
    // The lists stay filled here while the measurements keep their old values; MeshObjectOf calls
    // again in Start.
    if (bounds.Empty()) return false;
    const glm::vec3 c = bounds.Center();
    const glm::vec3 e = bounds.Size() * 0.5f;
    const float h = transform.Position().y;
    mesh_centerOffset = {0.f, c.y - h, 0.f};
    mesh_topOffset = {0.f, c.y + e.y, 0.f};
    mesh_bottomOffset = {0.f, c.y - e.y, 0.f};
    mesh_size = 2.f * e;
    return true;
}

void MeshParts::Prune() {
    if (!_owner) return;
    std::vector<engine::render::RendererComponent*> renderers;
    std::vector<engine::render::MeshFilter*> filters;
    for (engine::SceneObject* child : _owner->Owner().Children()) {
        auto* r = child->GetComponent<engine::render::RendererComponent>();
        auto* f = child->GetComponent<engine::render::MeshFilter>();
        // Stored pointers are only compared here, since their child may be gone. Renderer and
        // filter must match at the same index. The kept entries take the children's current order,
        // so an index may mean another child after a removal or reordering.
        for (std::size_t i = 0; i < obj_renderers.size(); ++i)
            if (obj_renderers[i] == r && obj_meshFilters[i] == f) {
                renderers.push_back(r);
                filters.push_back(f);
                break;
            }
    }
    obj_renderers = std::move(renderers);
    obj_meshFilters = std::move(filters);
}

// Sends the whole block, so values set earlier under other names go out again with the new one.
void MeshParts::SetRendererPropertyBlock() {
    Prune();
    for (auto* r : obj_renderers)
        if (auto* m = WithSlots(r))
            for (int slot = 0; slot < m->MaterialCount(); ++slot) m->SetPropertyBlock(propBlock, slot);
}

void MeshParts::mRendererSetFloat(std::string_view name, float value) {
    CheckPropBlock();
    propBlock.SetFloat(name, value);
    SetRendererPropertyBlock();
}

void MeshParts::mRendererSetVec3(std::string_view name, const glm::vec3& value) {
    CheckPropBlock();
    // Vectors are stored with four components; the fourth is filled with 0.
    propBlock.SetVector(name, glm::vec4(value, 0.f));
    SetRendererPropertyBlock();
}

void MeshParts::mRendererSetColor(std::string_view name, const engine::Color& value) {
    CheckPropBlock();
    propBlock.SetColor(name, value);
    SetRendererPropertyBlock();
}

void MeshParts::mChangeMaterial(const std::string& material) {
    CheckPropBlock();
    // From here propBlock serves as the buffer for reading each slot, and its contents are copied
    // out before the next read replaces them.
    propBlock.Clear();
    Prune();
    for (auto* r : obj_renderers) {
        auto* m = WithSlots(r);
        if (!m || m->MaterialCount() == 0) continue;
        m->SetMaterial(material);  // resolves the name in the renderer's world
        // SetMaterial takes a name, so the material it led to is read back here and written to
        // each slot. With three slots, the same pointer ends up in the list three times.
        const engine::render::Material* shown = m->SharedMaterial();
        std::vector<const engine::render::Material*> slots = m->SharedMaterials();
        std::vector<engine::render::PropertyBlock> values(slots.size());
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            m->GetPropertyBlock(propBlock, static_cast<int>(slot));
            values[slot] = propBlock;
            slots[slot] = shown;
        }
        m->SetSharedMaterials(std::move(slots));
        // Each slot keeps its own values.
        for (std::size_t slot = 0; slot < values.size(); ++slot) m->SetPropertyBlock(values[slot], static_cast<int>(slot));
    }
}

engine::render::MeshFilter* MeshParts::At(int rendererIndex) {
    Prune();
    if (obj_meshFilters.empty()) return nullptr;
    const int last = static_cast<int>(obj_meshFilters.size()) - 1;
    // With three filters, index 7 gives filter 2 and index -1 gives filter 0.
    return obj_meshFilters[static_cast<std::size_t>(std::clamp(rendererIndex, 0, last))];
}

engine::render::MeshPtr MeshParts::mGetMesh(int rendererIndex) {
    engine::render::MeshFilter* f = At(rendererIndex);
    return f ? f->GetMesh() : nullptr;
}

engine::render::MeshPtr MeshParts::mGetSharedMesh(int rendererIndex) {
    engine::render::MeshFilter* f = At(rendererIndex);
    return f ? f->SharedMesh() : nullptr;
}

bool MeshParts::mSetMesh(engine::render::MeshPtr mesh, int rendererIndex) {
    Prune();
    // Unlike the getters, this refuses an index out of range: with two filters, index 2 returns
    // false, where mGetMesh would read filter 1. The test comes after Prune because the count may
    // just have dropped.
    if (rendererIndex < 0 || rendererIndex >= static_cast<int>(obj_meshFilters.size())) return false;
    obj_meshFilters[static_cast<std::size_t>(rendererIndex)]->SetMesh(std::move(mesh));
    return true;
}

bool MeshParts::mSetSharedMesh(engine::render::MeshPtr mesh, int rendererIndex) {
    Prune();
    if (rendererIndex < 0 || rendererIndex >= static_cast<int>(obj_meshFilters.size())) return false;
    obj_meshFilters[static_cast<std::size_t>(rendererIndex)]->SetSharedMesh(std::move(mesh));
    return true;
}

}  // namespace campfire

#include "ui/components/MeshParts.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

bool MeshParts::InitBasics(engine::Transform& transform) {
    obj_renderers.clear();
    _ownCopies.clear();
    for (engine::SceneObject* child : transform.Owner().Children())
        if (auto* r = child->GetComponent<engine::render::MeshRenderer>()) obj_renderers.push_back(r);
    _ownCopies.resize(obj_renderers.size());
    if (obj_renderers.empty()) return true;
    engine::render::Bounds bounds = obj_renderers.front()->WorldBounds();
    for (auto* r : obj_renderers) bounds.Encapsulate(r->WorldBounds());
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

void MeshParts::SetRendererPropertyBlock() {
    for (auto* r : obj_renderers) {
        for (const auto& [name, value] : propBlock.Values()) r->Properties().SetVector(name, value);
        r->Refresh();
    }
}

void MeshParts::mRendererSetFloat(std::string_view name, float value) {
    CheckPropBlock();
    propBlock.SetFloat(name, value);
    SetRendererPropertyBlock();
}

void MeshParts::mRendererSetVec3(std::string_view name, const glm::vec3& value) {
    CheckPropBlock();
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
    propBlock.Clear();
    for (auto* r : obj_renderers) {
        propBlock = r->Properties();  // the renderer's own values travel with it
        r->SetMaterial(material);
    }
}

engine::render::MeshRenderer* MeshParts::At(int rendererIndex) const {
    if (obj_renderers.empty()) return nullptr;
    const int last = static_cast<int>(obj_renderers.size()) - 1;
    return obj_renderers[static_cast<std::size_t>(std::clamp(rendererIndex, 0, last))];
}

engine::render::MeshPtr MeshParts::mGetMesh(int rendererIndex) {
    engine::render::MeshRenderer* r = At(rendererIndex);
    if (!r || !r->GetMesh()) return nullptr;
    const auto index = static_cast<std::size_t>(std::find(obj_renderers.begin(), obj_renderers.end(), r) -
                                                obj_renderers.begin());
    if (_ownCopies[index] != r->GetMesh()) {
        // The renderer's own copy, made the first time (meshes are shared and never change).
        _ownCopies[index] = std::make_shared<const engine::render::Mesh>(*r->GetMesh());
        r->SetMesh(_ownCopies[index]);
    }
    return _ownCopies[index];
}

engine::render::MeshPtr MeshParts::mGetSharedMesh(int rendererIndex) const {
    engine::render::MeshRenderer* r = At(rendererIndex);
    return r ? r->GetMesh() : nullptr;
}

bool MeshParts::mSetMesh(engine::render::MeshPtr mesh, int rendererIndex) {
    if (rendererIndex < 0 || rendererIndex >= static_cast<int>(obj_renderers.size())) return false;
    _ownCopies[static_cast<std::size_t>(rendererIndex)] = mesh;
    obj_renderers[static_cast<std::size_t>(rendererIndex)]->SetMesh(std::move(mesh));
    return true;
}

bool MeshParts::mSetSharedMesh(engine::render::MeshPtr mesh, int rendererIndex) {
    if (rendererIndex < 0 || rendererIndex >= static_cast<int>(obj_renderers.size())) return false;
    obj_renderers[static_cast<std::size_t>(rendererIndex)]->SetMesh(std::move(mesh));
    return true;
}

}  // namespace campfire

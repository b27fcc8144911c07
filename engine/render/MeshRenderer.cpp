#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::render {

void MeshRenderer::Awake() {
    _world = &RenderWorld::Of(GetRuntime());
    Resolve();
}

void MeshRenderer::Resolve() {
    if (!_world) return;
    if (!_mesh && !meshName.empty()) _mesh = _world->SharedMesh(meshName, meshParams);
    if (!_material) _material = &_world->Materials().Get(materialName);
}

void MeshRenderer::OnEnable() {
    if (!_world) Awake();
    Resolve();
    _world->AddRenderer(this);
    _registered = true;
}

void MeshRenderer::OnDisable() {
    if (_world && _registered) _world->RemoveRenderer(this);
    _registered = false;
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    Refresh();
}

void MeshRenderer::SetShape(std::string name, MeshParams params) {
    meshName = std::move(name);
    meshParams = std::move(params);
    _mesh = nullptr;
    if (_world) _mesh = _world->SharedMesh(meshName, meshParams);
    Refresh();
}

void MeshRenderer::SetMaterialInstance(std::shared_ptr<Material> copy) {
    if (copy == _instance) return;
    _instance = std::move(copy);
    Refresh();
}

void MeshRenderer::SetMaterial(std::string name) {
    materialName = std::move(name);
    _instance = nullptr;
    _material = _world ? &_world->Materials().Get(materialName) : nullptr;
    Refresh();
}

void MeshRenderer::SetColor(Color c) {
    _properties.SetColor("_Color", c);
    Refresh();
}

void MeshRenderer::Refresh() {
    if (_world && _registered) _world->RefreshRenderer(this);
}

glm::mat4 MeshRenderer::WorldMatrix() const { return GetTransform().WorldMatrix(); }

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) return {};
    return _mesh->GetBounds().Transformed(WorldMatrix());
}

int MeshRenderer::Layer() const { return Object().Layer(); }

}  // namespace engine::render

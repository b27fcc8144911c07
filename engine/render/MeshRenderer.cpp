/*
 * Ties a mesh, its material slots and its property values to a render world. Names are kept as
 * given and turned into meshes and materials by Resolve once Awake has found the world, so setters
 * also work earlier. Enabling registers the renderer with the world and disabling removes it. The
 * setters end in Refresh, directly or through the filter, and it reaches the world only while
 * registered.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::render {
namespace {
// An empty pointer with static lifetime, so MaterialInstance can return a reference for a slot
// that does not exist.
const std::shared_ptr<Material> kNoInstance;
}

void MeshRenderer::Awake() {
    _world = &RenderWorld::Of(GetRuntime());
    // A filter that woke first has already attached itself, so the search is needed only when none
    // has.
    if (!_filter) _filter = GetComponent<MeshFilter>();
    Resolve();
}

void MeshRenderer::Resolve() {
    if (!_world) return;
    if (!_mesh && !meshName.empty()) _mesh = _world->SharedMesh(meshName, meshParams);
    // Fills the slots only while they are empty, so a repeated call keeps materials set in code.
    // The copies are then sized to match, one entry per slot.
    if (_materials.empty()) {
        if (materialNames.empty()) {
            _materials.push_back(&_world->Materials().Get(materialName));
        } else {
            for (const std::string& name : materialNames) _materials.push_back(&_world->Materials().Get(name));
        }
        _instances.resize(_materials.size());
    }
}

void MeshRenderer::OnEnable() {
    // A missing world means Awake has not run yet, and the registration below needs it.
    if (!_world) Awake();
    Resolve();
    _world->AddRenderer(this);
    _registered = true;
}

void MeshRenderer::OnDisable() {
    if (_world && _registered) _world->RemoveRenderer(this);
    _registered = false;
}

void MeshRenderer::AttachFilter(MeshFilter* filter) {
    // Attaching the same filter twice costs no refresh. Passing null makes GetMesh fall back to
    // the renderer's own mesh.
    if (filter == _filter) return;
    _filter = filter;
    Refresh();
}

const MeshPtr& MeshRenderer::GetMesh() const { return _filter ? _filter->DrawnMesh() : _mesh; }

void MeshRenderer::SetMesh(MeshPtr mesh) {
    if (_filter) {
        _filter->SetSharedMesh(std::move(mesh));
        return;
    }
    _mesh = std::move(mesh);
    Refresh();
}

void MeshRenderer::SetShape(std::string name, MeshParams params) {
    meshName = std::move(name);
    meshParams = std::move(params);
    // Before waking there is no world and the mesh is null; without a filter, Resolve later looks
    // it up from the name and parameters stored above.
    MeshPtr mesh = _world ? _world->SharedMesh(meshName, meshParams) : nullptr;
    if (_filter) {
        _filter->SetSharedMesh(std::move(mesh));
        return;
    }
    _mesh = std::move(mesh);
    Refresh();
}

const Material* MeshRenderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
    const auto i = static_cast<std::size_t>(slot);
    // A copy hides the shared material of its slot without replacing it, so clearing the copy
    // brings the shared one back.
    return i < _instances.size() && _instances[i] ? _instances[i].get() : _materials[i];
}

const std::shared_ptr<Material>& MeshRenderer::MaterialInstance(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_instances.size())) return kNoInstance;
    return _instances[static_cast<std::size_t>(slot)];
}

void MeshRenderer::SetMaterialInstance(int slot, std::shared_ptr<Material> copy) {
    if (slot < 0) return;
    const auto i = static_cast<std::size_t>(slot);
    if (i >= _instances.size()) {
        // Clearing a slot beyond the list changes nothing. Setting one grows the list: slot 2 in a
        // list of one makes three entries, the middle one null.
        if (!copy) return;
        _instances.resize(i + 1);
    }
    if (copy == _instances[i]) return;
    _instances[i] = std::move(copy);
    Refresh();
}

void MeshRenderer::SetMaterial(std::string name) {
    materialName = std::move(name);
    // Resolve prefers the list to the single name, so the list's first entry has to follow.
    if (!materialNames.empty()) materialNames.front() = materialName;
    if (_world) {
        if (_materials.empty()) _materials.resize(1);
        _materials.front() = &_world->Materials().Get(materialName);
    }
    if (!_instances.empty()) _instances.front() = nullptr;
    Refresh();
}

void MeshRenderer::SetMaterials(std::vector<std::string> names) {
    if (names.empty()) return;
    materialNames = std::move(names);
    materialName = materialNames.front();
    // Resolve looks materials up only when this list is empty. Before waking it returns at once
    // and the new names wait for it.
    _materials.clear();
    _instances.clear();
    Resolve();
    Refresh();
}

void MeshRenderer::SetSharedMaterials(std::vector<const Material*> materials) {
    // One null refuses the whole list and leaves the old slots as they were; the loop below reads
    // each material's name through its pointer.
    if (materials.empty() || std::find(materials.begin(), materials.end(), nullptr) != materials.end()) return;
    _materials = std::move(materials);
    _instances.assign(_materials.size(), nullptr);
    materialNames.clear();
    for (const Material* m : _materials) materialNames.push_back(m->name);
    materialName = materialNames.front();
    Refresh();
}

void MeshRenderer::SetColor(Color c) {
    _properties.SetColor("_Color", c);
    Refresh();
}

void MeshRenderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
    if (slot < 0) return;
    const auto i = static_cast<std::size_t>(slot);
    if (i >= _slotProperties.size()) _slotProperties.resize(i + 1);
    _slotProperties[i] = block;
    Refresh();
}

void MeshRenderer::GetPropertyBlock(PropertyBlock& out, int slot) const {
    out.Clear();
    if (const PropertyBlock* own = SlotProperties(slot)) out = *own;
}

const PropertyBlock* MeshRenderer::SlotProperties(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_slotProperties.size())) return nullptr;
    const PropertyBlock& block = _slotProperties[static_cast<std::size_t>(slot)];
    // An empty block counts as none, so slots that were only created by growing the list report
    // null.
    return block.Empty() ? nullptr : &block;
}

PropertyBlock MeshRenderer::CombinedProperties(int slot) const {
    // Works on a copy, leaving the renderer's values unchanged. The slot's values are written
    // second and so win where both hold the same name.
    PropertyBlock out = _properties;
    if (const PropertyBlock* own = SlotProperties(slot))
        for (const auto& [name, value] : own->Values()) out.SetVector(name, value);
    return out;
}

void MeshRenderer::Refresh() {
    if (_world && _registered) _world->RefreshRenderer(this);
}

glm::mat4 MeshRenderer::WorldMatrix() const { return GetTransform().WorldMatrix(); }

Bounds MeshRenderer::WorldBounds() const {
    const MeshPtr& mesh = GetMesh();
    if (!mesh) return {};
    return mesh->GetBounds().Transformed(WorldMatrix());
}

int MeshRenderer::Layer() const { return Object().Layer(); }

}  // namespace engine::render

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RendererComponent.h"

namespace engine::render {

struct Material;
class MeshFilter;
class RenderWorld;

// Draws a mesh on its object's layer, each sub-mesh with the material of the same slot (a
// material past the last sub-mesh draws the last one again; a sub-mesh past the last material
// is not drawn). The mesh comes from a MeshFilter on the same object when there is one, else
// it is set in code or named with parameters (a shape of MeshBuilders), resolved when the
// renderer is first enabled, so templates carry shapes, not geometry:
//   { "type": "MeshRenderer", "mesh": "cone", "params": { "radius": 1, "height": 3, "sides": 7,
//     "color": "#2F5A2E", "top": "#4C7D3A", "shade": 0.08, "seed": 4 }, "material": "foliage",
//     "static": true, "color": "#FFFFFF", "properties": { "_Glow": 0.5 } }
// "materials": ["fire", "glow"] names every slot instead of "material".
// A static renderer is merged with the other static renderers of its material, layer and
// properties into one draw per slot; its transform is taken when the merge is built, so a
// static object must not move (call Refresh after moving one on purpose). Turning a static
// renderer off or on rebuilds its merge.
class MeshRenderer : public RendererComponent {
public:
    std::string meshName;
    MeshParams meshParams;
    std::string materialName = "default";  // slot 0 when `materialNames` is empty
    std::vector<std::string> materialNames;  // every slot, when set
    bool isStatic = false;
    // Among blended draws of one queue: by ascending layer, then order, then back to front (a
    // dynamic renderer's; static ones merge and keep 0).
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The renderer's own mesh; with a MeshFilter on the object, the filter's shared mesh.
    void SetMesh(MeshPtr mesh);
    // A shape of MeshBuilders by name (shared with every renderer asking for the same one).
    void SetShape(std::string name, MeshParams params);
    // What it draws: the filter's mesh when the object has a filter, else its own.
    const MeshPtr& GetMesh() const;
    MeshFilter* Filter() const { return _filter; }

    // Slot 0's shared material by name (dropping slot 0's copy of this renderer's own).
    void SetMaterial(std::string name);
    // Every slot's shared material by name (dropping every copy).
    void SetMaterials(std::vector<std::string> names);
    // What slot `slot` draws with: its own copy when it has one, else the shared material; null
    // past the last slot (or before the renderer woke).
    const Material* GetMaterial(int slot = 0) const;
    const Material* SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    const std::vector<const Material*>& SharedMaterials() const { return _materials; }
    // Replaces the slots (their count may change); drops every copy. Null entries are refused.
    void SetSharedMaterials(std::vector<const Material*> materials);
    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    // Shows `copy` in slot 0 (a unit's copy of a shared material, possibly shared by the unit's
    // renderers) until cleared; changes to it reach only the renderers showing it. Null clears.
    void SetMaterialInstance(std::shared_ptr<Material> copy) { SetMaterialInstance(0, std::move(copy)); }
    void SetMaterialInstance(int slot, std::shared_ptr<Material> copy);
    void ClearMaterialInstance() { SetMaterialInstance(0, nullptr); }
    const std::shared_ptr<Material>& MaterialInstance(int slot = 0) const;

    // Values of every slot ("_Color" tints); call Refresh after changing a static renderer's.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }
    void SetColor(Color c);
    // Values of one slot, over the renderer's: replaced whole, as a copy. Refreshes.
    void SetPropertyBlock(const PropertyBlock& block, int slot);
    // Slot `slot`'s own values into `out` (cleared first; empty when it has none).
    void GetPropertyBlock(PropertyBlock& out, int slot) const;
    // Null when the slot has no values of its own.
    const PropertyBlock* SlotProperties(int slot) const;
    // The values slot `slot` draws with: the renderer's, then the slot's over them.
    PropertyBlock CombinedProperties(int slot) const;

    // Rebuilds the static merge holding this renderer (after a move or a property change).
    void Refresh();

    glm::mat4 WorldMatrix() const;
    Bounds WorldBounds() const override;
    bool HasMaterialSlots() const override { return true; }
    int Layer() const;

    // Called by the MeshFilter of the same object when it wakes and goes.
    void AttachFilter(MeshFilter* filter);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();

    RenderWorld* _world = nullptr;
    MeshFilter* _filter = nullptr;
    MeshPtr _mesh;
    std::vector<const Material*> _materials;
    std::vector<std::shared_ptr<Material>> _instances;  // per slot, null where none
    PropertyBlock _properties;
    std::vector<PropertyBlock> _slotProperties;  // per slot; empty blocks where none
    bool _registered = false;
};

}  // namespace engine::render

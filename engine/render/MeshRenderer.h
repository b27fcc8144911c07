#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine::render {

struct Material;
class RenderWorld;

// Draws a mesh with a material on its object's layer. The mesh is either set in code or
// named with parameters (a shape of MeshBuilders), resolved when the renderer is first
// enabled, so templates carry shapes, not geometry:
//   { "type": "MeshRenderer", "mesh": "cone", "params": { "radius": 1, "height": 3, "sides": 7,
//     "color": "#2F5A2E", "top": "#4C7D3A", "shade": 0.08, "seed": 4 }, "material": "foliage",
//     "static": true, "color": "#FFFFFF", "properties": { "_Glow": 0.5 } }
// A static renderer is merged with the other static renderers of its material, layer and
// properties into one draw; its transform is taken when the merge is built, so a static
// object must not move (call Refresh after moving one on purpose). Turning a static renderer
// off or on rebuilds its merge.
class MeshRenderer : public Component {
public:
    std::string meshName;
    MeshParams meshParams;
    std::string materialName = "default";
    bool isStatic = false;
    // Among blended draws of one queue: by ascending layer, then order, then back to front (a
    // dynamic renderer's; static ones merge and keep 0).
    int sortingLayer = 0;
    int sortingOrder = 0;

    void SetMesh(MeshPtr mesh);
    // A shape of MeshBuilders by name (shared with every renderer asking for the same one).
    void SetShape(std::string name, MeshParams params);
    const MeshPtr& GetMesh() const { return _mesh; }
    // A shared material by name (dropping any copy of this renderer's own).
    void SetMaterial(std::string name);
    // What the renderer draws with: its own copy when it has one, else the shared material.
    const Material* GetMaterial() const { return _instance ? _instance.get() : _material; }
    const Material* SharedMaterial() const { return _material; }
    // Shows `copy` (a unit's copy of a shared material, possibly shared by the unit's renderers)
    // until cleared; changes to it reach only the renderers showing it. Null clears.
    void SetMaterialInstance(std::shared_ptr<Material> copy);
    void ClearMaterialInstance() { SetMaterialInstance(nullptr); }
    const std::shared_ptr<Material>& MaterialInstance() const { return _instance; }

    // Per-renderer values ("_Color" tints); call Refresh after changing a static renderer's.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }
    void SetColor(Color c);

    // Rebuilds the static merge holding this renderer (after a move or a property change).
    void Refresh();

    glm::mat4 WorldMatrix() const;
    Bounds WorldBounds() const;
    int Layer() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();

    RenderWorld* _world = nullptr;
    MeshPtr _mesh;
    const Material* _material = nullptr;
    std::shared_ptr<Material> _instance;
    PropertyBlock _properties;
    bool _registered = false;
};

}  // namespace engine::render

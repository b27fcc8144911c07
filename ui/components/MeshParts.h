#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Transform;
namespace render {
class MeshFilter;
class RendererComponent;
}
}  // namespace engine

namespace campfire {

// The mesh-carrying direct children of an object (those with a renderer and a mesh filter),
// their combined bounds as offsets from the object, and one shared block of shader values
// applied to every material slot of their mesh renderers (other renderer kinds are listed but
// left alone). Shared by MeshObject and MeshObjectView.
class MeshParts {
public:
    // Lists the direct children's renderers and measures them. Without any, the offsets and
    // size keep their previous values. False when renderers were found but none had a mesh
    // yet (shapes named in a template resolve when their renderer wakes).
    bool InitBasics(engine::Transform& transform);

    void CheckPropBlock() { _hasBlock = true; }
    void SetRendererPropertyBlock();
    void mRendererSetFloat(std::string_view name, float value);
    void mRendererSetVec3(std::string_view name, const glm::vec3& value);
    void mRendererSetColor(std::string_view name, const engine::Color& value);
    // Every slot of every mesh renderer shows `material` and keeps its own values.
    void mChangeMaterial(const std::string& material);

    // Index clamped to the last filter; nullptr when there is none.
    engine::render::MeshPtr mGetMesh(int rendererIndex);
    engine::render::MeshPtr mGetSharedMesh(int rendererIndex);
    // False (nothing changed) for an index past the last filter or below 0.
    bool mSetMesh(engine::render::MeshPtr mesh, int rendererIndex);
    bool mSetSharedMesh(engine::render::MeshPtr mesh, int rendererIndex);

    // As listed by InitBasics; a child destroyed since is dropped before the next change (Prune).
    std::vector<engine::render::RendererComponent*> obj_renderers;
    std::vector<engine::render::MeshFilter*> obj_meshFilters;  // index for index with obj_renderers
    engine::render::PropertyBlock propBlock;
    glm::vec3 mesh_centerOffset{0.f};
    glm::vec3 mesh_topOffset{0.f};
    glm::vec3 mesh_bottomOffset{0.f};
    glm::vec3 mesh_size{0.f};

    // Drops the entries whose child is no longer among the object's children (destroyed, or
    // moved elsewhere): only pointers found on a live child are kept, none is followed.
    void Prune();

private:
    engine::render::MeshFilter* At(int rendererIndex);
    engine::Transform* _owner = nullptr;
    bool _hasBlock = false;
};

}  // namespace campfire

#pragma once

#include <string>
#include <string_view>

#include "ui/components/MeshParts.h"

namespace campfire {

// A base object (plain or injected) with the renderers of its direct children: their combined bounds as centre, top
// and bottom points, shared per-renderer shader values, material swapping and mesh access.
// Measured when created; call InitBasics again after changing the children.
template <class TBase>
class MeshObjectOf : public TBase {
public:
    void InitBasics() { _measured = _parts.InitBasics(this->obj_transform()); }

    const std::vector<engine::render::RendererComponent*>& obj_renderers() const { return _parts.obj_renderers; }
    const std::vector<engine::render::MeshFilter*>& obj_meshFilters() const { return _parts.obj_meshFilters; }
    const engine::render::PropertyBlock& propBlock() const { return _parts.propBlock; }
    const glm::vec3& mesh_centerOffset() const { return _parts.mesh_centerOffset; }
    const glm::vec3& mesh_topOffset() const { return _parts.mesh_topOffset; }
    const glm::vec3& mesh_bottomOffset() const { return _parts.mesh_bottomOffset; }
    const glm::vec3& mesh_size() const { return _parts.mesh_size; }
    glm::vec3 obj_position_center() const { return this->obj_position() + _parts.mesh_centerOffset; }
    glm::vec3 obj_position_top() const { return this->obj_position() + _parts.mesh_topOffset; }
    glm::vec3 obj_position_bottom() const { return this->obj_position() + _parts.mesh_bottomOffset; }
    glm::vec3 obj_size() const { return _parts.mesh_size; }

    virtual void mRendererSetFloat(std::string_view name, float value) { _parts.mRendererSetFloat(name, value); }
    virtual void mRendererSetVec3(std::string_view name, const glm::vec3& value) { _parts.mRendererSetVec3(name, value); }
    virtual void mRendererSetColor(std::string_view name, const engine::Color& value) {
        _parts.mRendererSetColor(name, value);
    }
    virtual void mChangeMaterial(const std::string& material) { _parts.mChangeMaterial(material); }
    virtual engine::render::MeshPtr mGetMesh(int rendererIndex) { return _parts.mGetMesh(rendererIndex); }
    virtual bool mSetMesh(engine::render::MeshPtr mesh, int rendererIndex) {
        return _parts.mSetMesh(std::move(mesh), rendererIndex);
    }
    virtual engine::render::MeshPtr mGetSharedMesh(int rendererIndex) { return _parts.mGetSharedMesh(rendererIndex); }
    virtual bool mSetSharedMesh(engine::render::MeshPtr mesh, int rendererIndex) {
        return _parts.mSetSharedMesh(std::move(mesh), rendererIndex);
    }

protected:
    void Awake() override {
        TBase::Awake();
        InitBasics();
    }
    // Measures again when the children's meshes were not there yet at creation.
    void Start() override {
        if (!_measured) InitBasics();
    }

private:
    MeshParts _parts;
    bool _measured = false;
};

}  // namespace campfire

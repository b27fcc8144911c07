#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"
#include "engine/scene/Component.h"

namespace engine::render {

class MeshRenderer;

// The mesh a renderer on the same object draws: a shared mesh (a shape named in a template,
// or one set in code) and, once asked for, a copy of its own:
//   { "type": "MeshFilter", "mesh": "flame", "params": { "radius": 0.5 } }
// A renderer on an object without a filter draws the mesh it names itself.
class MeshFilter : public Component {
public:
    std::string meshName;
    MeshParams meshParams;

    // The shared mesh (resolved from the shape's name when first needed).
    const MeshPtr& SharedMesh();
    // Drops this filter's own copy too.
    void SetSharedMesh(MeshPtr mesh);
    // This filter's own copy of its shared mesh, made the first time.
    MeshPtr GetMesh();
    // Sets this filter's own mesh (the shared one stays).
    void SetMesh(MeshPtr mesh);
    bool HasOwnMesh() const { return _own != nullptr; }
    // What the renderer draws: the own copy when there is one, else the shared mesh.
    const MeshPtr& DrawnMesh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Changed();
    void Resolve();

    MeshPtr _shared;
    MeshPtr _own;
    MeshRenderer* _renderer = nullptr;
    bool _awake = false;
};

}  // namespace engine::render

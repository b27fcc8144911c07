/*
 * Holds two mesh slots, a shared one looked up by name on demand and an optional own copy that is
 * handed out first. The setters and the making of the copy end in Changed, which refreshes the
 * renderer that Awake found and OnDestroy lets go.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

void MeshFilter::Awake() {
    // Set before Resolve, which returns early while this is false; names filled in before waking
    // are left alone.
    _awake = true;
    Resolve();
    _renderer = GetComponent<MeshRenderer>();
    if (_renderer) _renderer->AttachFilter(this);
}

void MeshFilter::OnDestroy() {
    if (_renderer) _renderer->AttachFilter(nullptr);
    _renderer = nullptr;
}

void MeshFilter::Resolve() {
    if (_shared || meshName.empty() || !_awake) return;
    _shared = RenderWorld::Of(GetRuntime()).SharedMesh(meshName, meshParams);
}

const MeshPtr& MeshFilter::SharedMesh() {
    Resolve();
    return _shared;
}

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
    _shared = std::move(mesh);
    _own = nullptr;
    Changed();
}

MeshPtr MeshFilter::GetMesh() {
    if (!_own && SharedMesh()) {
        _own = std::make_shared<const Mesh>(*_shared);
        Changed();
    }
    return _own;
}

void MeshFilter::SetMesh(MeshPtr mesh) {
    _own = std::move(mesh);
    Changed();
}

const MeshPtr& MeshFilter::DrawnMesh() {
    if (_own) return _own;
    return SharedMesh();
}

void MeshFilter::Changed() {
    if (_renderer) _renderer->Refresh();
}

}  // namespace engine::render

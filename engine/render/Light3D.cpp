/*
 * Adds the light to its world when enabled and takes it out when disabled.
 */
#include "engine/render/Light3D.h"

#include "engine/render/RenderWorld.h"

namespace engine::render {

void Light3D::OnEnable() {
    _world = &RenderWorld::Of(GetRuntime());
    _world->AddLight(this);
}

void Light3D::OnDisable() {
    if (_world) _world->RemoveLight(this);
}

}  // namespace engine::render

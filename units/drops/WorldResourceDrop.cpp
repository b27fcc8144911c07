/*
 * Shows a dropped resource as an icon or as a 3D object and sends it on its flight. One of the
 * Init overloads should run before Animate, which passes the stored owner to WorldDropFlight.
 */
#include "units/drops/WorldResourceDrop.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "units/drops/WorldDropFlight.h"

namespace campfire {

void WorldResourceDrop::ReadFields(WorldResourceDrop& c, const engine::ComponentFields& f) {
    f.ReadRef("_spriteRenderer", c._spriteRenderer);
    f.ReadObject("_objectHolder", c._objectHolder);
}

// The icon sits on a world canvas, which always faces the camera.
void WorldResourceDrop::Init(Unit* owner, const std::string& icon) {
    _owner = owner;
    if (_spriteRenderer) _spriteRenderer->sprite = icon;
}

void WorldResourceDrop::Init(Unit* owner, engine::SceneObject& object) {
    _owner = owner;
    // Without a holder the object hangs on the drop itself; the zeroed local position then centres
    // it on its parent.
    object.SetParent(_objectHolder ? _objectHolder : &Object(), false);
    object.GetTransform().SetLocalPosition(glm::vec3(0.f));
}

void WorldResourceDrop::Animate(glm::vec3 offset, float delay, std::function<void()> callback) {
    WorldDropFlight::Launch(*this, _routine, _owner, offset, delay, std::move(callback));
}

}  // namespace campfire

/*
 * Reads a portal's authored exit point and landing distance and gives its place in the scene.
 * ExitPoint falls back to the portal's own object, so callers get an object even with none
 * authored.
 */
#include "units/slimes/SlimePortal.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

void SlimePortal::ReadFields(SlimePortal& c, const engine::ComponentFields& f) {
    f.ReadRef("_exitPoint", c._exitPoint);
    f.Read("_landingPointDistance", c._landingPointDistance);
}

engine::SceneObject& SlimePortal::ExitPoint() const { return _exitPoint ? *_exitPoint : Object(); }

glm::vec3 SlimePortal::Position() const { return Object().GetTransform().Position(); }

void SlimePortal::SetPosition(const glm::vec3& position) { Object().GetTransform().SetPosition(position); }

}  // namespace campfire

#include "world/interactions/RemoteInteractionPoints.h"

#include "engine/assets/ComponentFields.h"

namespace campfire {

void RemoteInteractionPoints::ReadFields(RemoteInteractionPoints& c, const engine::ComponentFields& f) {
    InteractionPoints::ReadFields(c, f);
    f.ReadObject("_interactionTarget", c._interactionTarget);
}

// Without an authored target the points face their own object.
engine::SceneObject& RemoteInteractionPoints::TargetObject() const {
    return _interactionTarget ? *_interactionTarget : InteractionPoints::TargetObject();
}

}  // namespace campfire

#pragma once

#include "world/interactions/InteractionPoints.h"

namespace campfire {

// Stand points grouped away from the thing units face.
class RemoteInteractionPoints : public InteractionPoints {
public:
    static void ReadFields(RemoteInteractionPoints& c, const engine::ComponentFields& f);

    engine::SceneObject* _interactionTarget = nullptr;

    engine::SceneObject& TargetObject() const override;
};

}  // namespace campfire

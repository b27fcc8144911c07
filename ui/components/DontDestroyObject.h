#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// Moves its object to the top of the scene and keeps it through scene loads.
class DontDestroyObject : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace campfire

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace campfire {

// Names the object a tutorial step waits for; the step's pointer points at the pointer
// transform (the marker's own object when unset).
class TutorialMarker : public engine::Component {
public:
    std::string _marker;
    engine::Transform* _pointerTransform = nullptr;

    engine::Transform& PointerTransform() const;
};

}  // namespace campfire

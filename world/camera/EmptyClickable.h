#pragma once

#include "engine/scene/Component.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

// Catches taps on its collider so nothing behind it is clicked.
class EmptyClickable : public engine::Component, public IClickableObject {
public:
    void Clicked() override {}
};

}  // namespace campfire

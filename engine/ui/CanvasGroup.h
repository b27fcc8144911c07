#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "engine/render/ReferenceSpace.h"
#include "engine/scene/Component.h"

namespace engine {

// The root of a screen-space UI tree. Canvases draw in ascending sort order.
class Canvas : public Component {
public:
    int sortOrder = 0;
    glm::vec2 size{render::ReferenceSpace::kReferenceWidth, render::ReferenceSpace::kReferenceHeight};
};

}  // namespace engine

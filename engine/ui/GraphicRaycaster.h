#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Lets a nested canvas that overrides its sorting take touches at its own order. Without one
// such a canvas draws above the others but touches pass it by, to whatever lies under it there.
// Root canvases always take touches.
class GraphicRaycaster : public Component {};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::nav {

// Marks its object's MeshRenderer mesh as walkable ground for the navigation mesh. Ground
// triangles entirely below `minHeight` (world y) are left out, e.g. the sea floor.
class NavSurface : public Component {
public:
    float minHeight = -1e30f;
};

// Marks its object as an obstacle: the box `size` around `center` (object space) when a size
// is given, else its MeshRenderer mesh. Either is solid from its foot to its top, within its
// outline seen from above.
class NavObstacle : public Component {
public:
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};
};

}  // namespace engine::nav

#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

class Runtime;

// Places world canvases through the 3D layer's main camera: the hook a UiScreen needs so labels
// over world objects draw and take touches where those objects are seen.
class WorldCanvasProjection {
public:
    using Hook = std::function<bool(glm::vec3 world, glm::vec3& canvas)>;
    // The camera is looked up at each call (it may come and go); without one, or for a point
    // behind it, the hook says the point does not show. The runtime must outlive the hook.
    static Hook FromMainCamera(Runtime& runtime, glm::vec2 canvasSize);
};

}  // namespace engine

/*
 * Builds a callable that maps a world point to canvas pixels through the render world's main
 * camera and reports false when the point does not show.
 */
#include "engine/ui/WorldCanvasProjection.h"

#include <cmath>

#include "engine/render/Camera3D.h"
#include "engine/render/RenderWorld.h"

namespace engine {

WorldCanvasProjection::Hook WorldCanvasProjection::FromMainCamera(Runtime& runtime, glm::vec2 canvasSize) {
    return [&runtime, canvasSize](glm::vec3 world, glm::vec3& canvas) {
        const render::Camera3D* camera = render::RenderWorld::Of(runtime).MainCamera();
        if (!camera) return false;
        canvas = camera->WorldToScreenPoint(world, canvasSize);
        // canvas is already written when this gives false, so read it only after true.
        return canvas.z > 0.f && std::isfinite(canvas.x) && std::isfinite(canvas.y) && std::isfinite(canvas.z);
    };
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/WorldBackend.h"
#include "engine/render/WorldFrame.h"
#include "engine/render/Bounds.h"

namespace engine::render {

class Camera3D;
class Mesh;
class MeshRenderer;
class RenderWorld;

// Turns a RenderWorld into a frame: for every enabled camera (lowest depth first) the static
// merges and dynamic renderers on its culling mask that touch its view, opaque queues first
// by queue, material and distance (near first), blended queues back to front; lights and
// globals for the shaders. Keeps its buffers between frames, so a frame allocates nothing
// once the scene has settled.
class WorldRenderer {
public:
    const WorldFrame& Build(RenderWorld& world, glm::vec2 screenSize, float time);
    // Build, then draw through the backend. `screenSize` is in canvas pixels (what cameras
    // measure screen points in), `framebufferSize` in real pixels.
    WorldStats Render(RenderWorld& world, WorldBackend& backend, glm::vec2 screenSize, glm::ivec2 framebufferSize, float time);

    const WorldFrame& Frame() const { return _frame; }

    // Whether a box touches the view of a view-projection matrix.
    static bool Visible(const glm::mat4& viewProjection, const Bounds& bounds);

private:
    struct Selection {
        unsigned layerMask = ~0u;
        int queueMin = 0, queueMax = 1 << 30;
        const Material* replacement = nullptr;
    };
    // Where a moving renderer stands this frame: found at its first selection, kept for the
    // frame's other views and passes (each would walk its parents again).
    struct Placement {
        const MeshRenderer* renderer = nullptr;  // whose it is; another in the slot finds its own
        glm::mat4 model{1.f};
        Bounds bounds;
    };
    // The objects of `world` a view sees, sorted for drawing.
    static void Select(RenderWorld& world, const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
                       const Selection& selection, std::vector<Placement>& placements, std::vector<WorldDraw>& out);

    static void SortDraws(std::vector<WorldDraw>& draws);
    // One draw per particle material of the systems on `mask`, quads facing the view.
    void AddParticleDraws(RenderWorld& world, unsigned mask, WorldView& view);
    static void ResolvePass(RenderWorld& world, const Camera3D& camera, const WorldView& view, const RenderPassSettings& settings,
                            std::vector<Placement>& placements, WorldPass& pass);

    WorldFrame _frame;
    std::vector<std::vector<RenderPassSettings>> _featurePasses;  // per camera, this frame's
    std::vector<std::unique_ptr<Mesh>> _particleMeshes;  // reused frame to frame
    std::vector<const Material*> _particleMaterials;
    std::size_t _particleMeshesUsed = 0;
    std::vector<Placement> _placements;  // by the world's moving renderers, this frame's
};

}  // namespace engine::render

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderPass.h"

namespace engine::render {

class Camera3D;

// What a feature sees of one camera in one frame.
struct RenderFeatureContext {
    const Camera3D& camera;
    glm::vec2 screenSize;  // canvas pixels
    float aspect = 1.f;
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
};

// Adds passes to a camera every frame (a light map from above, a small copy of the picture, a
// second draw with other materials...). Its settings are fixed once made; per frame it only
// chooses what to draw and which globals to set. Create runs before the first frame it
// serves, Dispose when its camera goes (textures sized on creation are sized again after).
class RenderFeature {
public:
    virtual ~RenderFeature() = default;

    virtual void Create(const RenderFeatureContext& context) { (void)context; }
    virtual void AddRenderPasses(const RenderFeatureContext& context, std::vector<RenderPassSettings>& passes) = 0;
    virtual void Dispose() {}

    bool Created() const { return _created; }
    void EnsureCreated(const RenderFeatureContext& context) {
        if (_created) return;
        _created = true;
        Create(context);
    }
    void Release() {
        if (!_created) return;
        _created = false;
        Dispose();
    }

private:
    bool _created = false;
};

// The render queues of opaque objects, and of blended ones, as features draw them.
inline constexpr int kOpaqueQueueMax = 2500;
inline constexpr int kTransparentQueueMin = 3000;
inline constexpr int kTransparentQueueMax = 5000;

}  // namespace engine::render

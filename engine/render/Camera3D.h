#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Component.h"

namespace engine::render {

class RenderFeature;
class RenderWorld;

// A camera on a scene object. It looks along its object's +z axis with +y up and +x to the
// right of the picture. Screen points are canvas pixels as input events give them: origin at
// the top-left, y down, over a screen of `screenSize` (by default the size the world renderer
// last drew at). A world-to-screen point's z is its distance in front of the camera.
class Camera3D : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;       // vertical, degrees (perspective)
    float orthographicSize = 5.f;   // half the view's height, world units (orthographic)
    float nearClip = 0.3f;
    float farClip = 1000.f;
    int depth = 0;                  // lower depths draw first
    unsigned cullingMask = ~0u;     // bit n draws layer n
    bool clear = true;              // clears colour and depth before drawing
    Color background{0.02f, 0.04f, 0.09f, 1.f};
    glm::vec4 viewport{0.f, 0.f, 1.f, 1.f};  // x, y, width, height as fractions of the screen (top-left origin)
    bool main = false;              // the camera RenderWorld::MainCamera prefers
    // A named colour texture with a 24-bit depth buffer to draw into instead of the screen
    // (empty: the screen). The texture is made once at `targetSize` pixels; the viewport and
    // screen points are then fractions and pixels of it. A raw image shows it by name.
    std::string targetTexture;
    glm::ivec2 targetSize{0, 0};
    bool RendersToTexture() const { return !targetTexture.empty() && targetSize.x > 0 && targetSize.y > 0; }
    std::vector<RenderPassSettings> passes;  // extra passes, in the order given within each event
    // Make passes every frame, after `passes`, in this order.
    std::vector<std::shared_ptr<RenderFeature>> features;

    // World to the GL eye space (which looks down -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(glm::vec2 screenSize) const;
    float Aspect(glm::vec2 screenSize) const;

    glm::vec3 Position() const;
    glm::vec3 Forward() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return WorldToScreenPoint(world, ScreenSize()); }
    // The ray from the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;
    Ray ScreenPointToRay(glm::vec2 screen) const { return ScreenPointToRay(screen, ScreenSize()); }
    // The world point `screen.z` in front of the camera under the screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const;

    glm::vec2 ScreenSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderWorld* _world = nullptr;
};

}  // namespace engine::render

/*
 * Turns a camera's transform, clip settings and viewport into matrices and converts between world
 * space and screen pixels. WorldToScreenPoint and ScreenPointToRay both go through ViewProjection,
 * so the two directions use the same mapping. Screen y grows downward and device y upward, hence
 * the flips.
 */
#include "engine/render/Camera3D.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderFeature.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"
#include "engine/render/ReferenceSpace.h"

namespace engine::render {

// Only position and rotation enter the matrix, so the transform's scale does not distort the view.
glm::mat4 Camera3D::ViewMatrix() const {
    glm::mat4 world = glm::translate(glm::mat4(1.f), Position()) * glm::mat4_cast(GetTransform().Rotation());
    // The camera looks along +z; GL's eye space along -z: flip z.
    return glm::scale(glm::mat4(1.f), {1.f, 1.f, -1.f}) * glm::inverse(world);
}

// viewport.z and viewport.w are fractions of the target's width and height: 1920 by 1080 with z
// 0.5 and w 1 gives 960 / 1080, about 0.89. An empty area answers 1.
float Camera3D::Aspect(glm::vec2 screenSize) const {
    if (RendersToTexture()) screenSize = glm::vec2(targetSize);
    const float w = screenSize.x * viewport.z, h = screenSize.y * viewport.w;
    return w > 0.f && h > 0.f ? w / h : 1.f;
}

glm::mat4 Camera3D::ProjectionMatrix(float aspect) const {
    // Both projections divide by f - n, and perspective needs a positive near plane. With both
    // clips at 0, n becomes 0.0001 and f 0.0011.
    const float n = std::max(nearClip, 1e-4f);
    const float f = std::max(farClip, n + 1e-3f);
    // Written as a negated comparison so that NaN is caught as well.
    if (!(aspect > 0.f) || !std::isfinite(aspect)) aspect = 1.f;
    if (orthographic) {
        // This is half the visible height: a size of 5 at aspect 2 shows 10 units by 20.
        const float h = std::max(orthographicSize, 1e-4f);
        return glm::ortho(-h * aspect, h * aspect, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.f)), aspect, n, f);
}

glm::mat4 Camera3D::ViewProjection(glm::vec2 screenSize) const { return ProjectionMatrix(Aspect(screenSize)) * ViewMatrix(); }

glm::vec3 Camera3D::Position() const { return GetTransform().Position(); }

glm::vec3 Camera3D::Forward() const { return glm::normalize(GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f)); }

glm::vec3 Camera3D::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 clip = ViewProjection(screenSize) * glm::vec4(world, 1.f);
    // Measured along the view direction, so it is negative behind the camera. Such points still
    // get an x and y, and only the sign tells them apart.
    const float distance = glm::dot(world - Position(), Forward());
    if (std::abs(clip.w) < 1e-12f) return {0.f, 0.f, distance};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const float x = (viewport.x + viewport.z * (ndc.x * 0.5f + 0.5f)) * screenSize.x;
    const float y = (viewport.y + viewport.w * (0.5f - ndc.y * 0.5f)) * screenSize.y;
    return {x, y, distance};
}

namespace {
// Screen pixels to the viewport's normalised device coordinates.
glm::vec2 ToNdc(const Camera3D& c, glm::vec2 screen, glm::vec2 size) {
    // Reverses the mapping in WorldToScreenPoint: with width 800, viewport.x 0.5 and viewport.z
    // 0.5, pixel 600 gives (0.75 - 0.5) / 0.5 = 0.5, the viewport's middle, so device x is 0.
    const float u = (screen.x / std::max(size.x, 1e-6f) - c.viewport.x) / std::max(c.viewport.z, 1e-6f);
    const float v = (screen.y / std::max(size.y, 1e-6f) - c.viewport.y) / std::max(c.viewport.w, 1e-6f);
    return {u * 2.f - 1.f, 1.f - v * 2.f};
}
}  // namespace

Ray Camera3D::ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
    const glm::mat4 inverse = glm::inverse(ViewProjection(screenSize));
    const glm::vec2 ndc = ToNdc(*this, screen, screenSize);
    // Device depths -1 and 1 are the near and far planes in GL's convention. The divisions by w
    // below undo the perspective, so the ray starts on the near plane, not at the camera.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.f, 1.f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    const glm::vec3 d = glm::vec3(farPoint - nearPoint);
    ray.direction = glm::length(d) > 1e-12f ? glm::normalize(d) : Forward();
    return ray;
}

glm::vec3 Camera3D::ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const {
    const Ray ray = ScreenPointToRay({screen.x, screen.y}, screenSize);
    // Along the ray until `screen.z` in front of the camera.
    const float along = glm::dot(ray.direction, Forward());
    // The origin already lies some way in front of the camera, and an oblique ray gains less depth
    // per unit. With screen.z 10, start 1 and along 0.9, the step is 9 / 0.9 = 10 units.
    const float start = glm::dot(ray.origin - Position(), Forward());
    if (std::abs(along) < 1e-9f) return ray.origin;
    return ray.At((screen.z - start) / along);
}

glm::vec2 Camera3D::ScreenSize() const {
    if (RendersToTexture()) return glm::vec2(targetSize);
    if (_world) return _world->ScreenSize();
    return {ReferenceSpace::kReferenceWidth, ReferenceSpace::kReferenceHeight};
}

void Camera3D::OnEnable() {
    _world = &RenderWorld::Of(GetRuntime());
    _world->AddCamera(this);
}

void Camera3D::OnDisable() {
    if (_world) _world->RemoveCamera(this);
}

void Camera3D::OnDestroy() {
    for (const auto& feature : features)
        if (feature) feature->Release();
}

}  // namespace engine::render

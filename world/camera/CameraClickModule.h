#pragma once

#include <span>

#include <glm/glm.hpp>

#include "config/CameraConfig.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class CameraController;
class IClickableObject;

// One ray hit as the tap choice sees it. `clickable` is null for a hit without one.
struct ClickHit {
    engine::SceneObject* object = nullptr;
    IClickableObject* clickable = nullptr;
    float distance = 0.f;
};

// A short tap clicks the best clickable under the finger.
class CameraClickModule {
public:
    static constexpr int RAYCAST_LIMIT = 8;

    CameraClickModule(CameraController& controller, const CameraClickConfig& config);

    // Screen points in pixels; true when something was clicked.
    bool OnClick(glm::vec2 start, glm::vec2 end, float timeDelta);

    // The hits in the ray cast's order: a higher priority wins; otherwise a strictly nearer
    // hit wins even over a higher priority already chosen (so the order matters); of two
    // equal hits the earlier stays.
    static IClickableObject* Choose(std::span<const ClickHit> hits);

private:
    CameraController& _controller;
    CameraClickConfig _config;
};

}  // namespace campfire

/*
 * Decides whether a touch was a tap and which object it clicks. OnClick tests duration and travel,
 * casts a ray through the release point, lets Choose pick among the hits and calls Clicked on the
 * winner. It returns false when the touch was no tap or hit nothing clickable.
 */
#include "world/camera/CameraClickModule.h"

#include <limits>

#include "base/constants/Layers.h"
#include "world/camera/CameraController.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

CameraClickModule::CameraClickModule(CameraController& controller, const CameraClickConfig& config)
    : _controller(controller), _config(config) {}

bool CameraClickModule::OnClick(glm::vec2 start, glm::vec2 end, float timeDelta) {
    if (timeDelta > _config.TimeLimitForClick) return false;
    const glm::vec2 screen = _controller.Lens().screenSize;
    // Travel is measured as a fraction per axis: on a 1000 x 2000 screen, 30 by 40 pixels is
    // (0.03, 0.02), length about 0.036. An unset size becomes 1 to avoid dividing by zero.
    const glm::vec2 size(screen.x > 0.f ? screen.x : 1.f, screen.y > 0.f ? screen.y : 1.f);
    // The travel first, then the fraction: a tap of exactly the limit stays a tap.
    if (glm::length((end - start) / size) > _config.DistanceLimitForClick) return false;
    // Reaches 10% past the ground point, so objects standing at ground level are still within the
    // ray.
    const float length = _controller.GetCameraToGroundTargetDistance(end) * 1.1f;
    const unsigned mask = static_cast<unsigned>(Constants::Layers::Default) | (1u << Constants::Layers::Clickable);
    ClickHit hits[RAYCAST_LIMIT];
    const int count = _controller.Raycast(end, length, mask, hits);
    IClickableObject* choice = Choose(std::span<const ClickHit>(hits, static_cast<std::size_t>(count)));
    if (!choice) return false;
    choice->Clicked();
    return true;
}

IClickableObject* CameraClickModule::Choose(std::span<const ClickHit> hits) {
    IClickableObject* choice = nullptr;
    int bestPriority = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& hit : hits) {
        if (!hit.clickable) continue;
        const int p = hit.clickable->Priority();
        // Priority 2 at distance 5 followed by priority 0 at distance 3 picks the second; in the
        // opposite order the priority 2 hit wins.
        if (p > bestPriority || (bestPriority >= p && hit.distance < bestDistance)) {
            choice = hit.clickable;
            bestPriority = p;
            bestDistance = hit.distance;
        }
    }
    return choice;
}

}  // namespace campfire

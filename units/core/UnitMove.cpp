#include "units/core/UnitMove.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace campfire {

void UnitMove::TeleportTo(const glm::vec3& position) {
    _path.clear();
    _transform.SetPosition(position);
    _destination = position;
}

void UnitMove::LookAt(const glm::vec3& target) {
    const glm::vec3 from = _transform.Position();
    const float dx = target.x - from.x, dz = target.z - from.z;
    if (dx * dx + dz * dz < 1e-12f) return;  // standing on it: no direction to face
    // Forward is +z; yaw about +y.
    const float yaw = std::atan2(dx, dz);
    _transform.SetRotation(glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)));
}

void UnitMove::SetPath(std::vector<glm::vec3> path) {
    _path = std::move(path);
    if (!_path.empty()) _destination = _path.back();
}

}  // namespace campfire

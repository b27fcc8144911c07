#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace campfire {

// Where a unit walks. Paths come from the navigation layer; teleports and turns are immediate.
class UnitMove {
public:
    explicit UnitMove(engine::Transform& transform) : _transform(transform) {}

    // Clears the path, places the unit there and makes it the destination: it stands still.
    void TeleportTo(const glm::vec3& position);
    // Turns at once to face the target's horizontal position; the unit's own height is kept.
    void LookAt(const glm::vec3& target);

    const glm::vec3& Destination() const { return _destination; }
    const std::vector<glm::vec3>& Path() const { return _path; }
    void SetPath(std::vector<glm::vec3> path);
    bool IsStanding() const { return _path.empty(); }

private:
    engine::Transform& _transform;
    glm::vec3 _destination{0.f};
    std::vector<glm::vec3> _path;
};

}  // namespace campfire

#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace campfire {

// Turns its object steadily: each flagged axis by speed * 10 degrees a second, on game time
// (or real time), about its local or world axes.
class RotatorComponent : public engine::Component {
public:
    bool unscaledTime = false;
    bool localRotation = false;
    bool x = false, y = false, z = false;
    float speedX = 1.f, speedY = 1.f, speedZ = 1.f;

    void Rotate(float deltaTime);
    // Takes the start angles again from the current local rotation.
    void ResetStartValuesToCurrent();
    const glm::vec3& BasicRotation() const { return _basicRotation; }

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 _basicRotation{0.f};
    engine::Transform* _cacheTrans = nullptr;
};

}  // namespace campfire

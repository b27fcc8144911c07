/*
 * Adds to stored Euler angles on each update and writes the resulting rotation to the transform.
 */
#include "ui/components/RotatorComponent.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "ui/components/EulerRotation.h"

namespace campfire {

void RotatorComponent::Awake() {
    _cacheTrans = &GetTransform();
    ResetStartValuesToCurrent();
}

void RotatorComponent::ResetStartValuesToCurrent() {
    _basicRotation = EulerRotation::FromQuat(GetTransform().LocalRotation());
}

void RotatorComponent::Update() {
    const engine::FrameClock& clock = GetRuntime().Time();
    Rotate(unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void RotatorComponent::Rotate(float deltaTime) {
    // An infinite or NaN step would stay in the stored angles and spoil each later frame.
    if (!std::isfinite(deltaTime)) return;
    // Rotate is public and may be called before Awake.
    if (!_cacheTrans) _cacheTrans = &GetTransform();
    // Kept within a turn so long runs do not lose precision.
    auto turn = [deltaTime](float angle, float speed) { return std::fmod(angle + speed * deltaTime * 10.f, 360.f); };
    // From 355 degrees, speed 2 over 0.5 seconds adds 10 and wraps to 5. fmod keeps the sign, so
    // negative speeds give angles between -360 and 0.
    if (x) _basicRotation.x = turn(_basicRotation.x, speedX);
    if (y) _basicRotation.y = turn(_basicRotation.y, speedY);
    if (z) _basicRotation.z = turn(_basicRotation.z, speedZ);
    const glm::quat q = EulerRotation::ToQuat(_basicRotation);
    if (localRotation)
        _cacheTrans->SetLocalRotation(q);
    else
        _cacheTrans->SetRotation(q);
}

}  // namespace campfire

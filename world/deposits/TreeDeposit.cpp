/*
 * Plays a tree's reaction to a strike: particles, then the current object leans away from the
 * striker, swings slightly past upright and returns, 0.45 s in all. Tilt works out the two leaning
 * poses, and SkewRoutine blends from one pose to the next.
 */
#include "world/deposits/TreeDeposit.h"

#include <algorithm>

#include "engine/time/FrameClock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/tweens/Ease.h"
#include "world/deposits/BasicResourceVisuals.h"
#include "world/deposits/DepositHitSteps.h"

namespace campfire {

glm::quat TreeDeposit::Tilt(const glm::vec3& from, const glm::vec3& striker, float angle) {
    const glm::vec3 d = striker - from;
    const float length = glm::length(d);
    const glm::vec3 direction = length > 1e-6f ? d / length : glm::vec3(0.f);
    // The axis is horizontal whatever the striker's height. With the striker towards +X it is +Z,
    // and a turn of +7 degrees about +Z moves the top towards -X, away from the blow; a negative
    // angle leans towards the striker.
    const glm::vec3 axis = glm::cross(direction, glm::vec3(0.f, 1.f, 0.f));
    const float axisLength = glm::length(axis);
    // Struck from straight above or below, or from where it stands: no way to lean.
    if (axisLength < 1e-6f) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(glm::radians(angle), axis / axisLength);
}

void TreeDeposit::OnAnimationHitBy(engine::Component* unit) {
    if (!_visuals) return;
    _visuals->PlayHitPartickles();
    engine::SceneObject* root = _visuals->CurrentObject();
    if (!root) return;
    StopRoutine(_hitRoutine);
    // With no unit the striker is put at the tree's own place, so Tilt gives the upright pose and
    // the routine runs without a visible lean.
    const glm::vec3 striker = unit ? unit->GetTransform().Position() : root->GetTransform().Position();
    _hitRoutine = StartRoutine([this, root, striker]() { return HitAnimRoutine(root, striker); });
}

engine::Routine TreeDeposit::HitAnimRoutine(engine::SceneObject* root, glm::vec3 striker) {
    const glm::quat start(1.f, 0.f, 0.f, 0.f);
    // Stands the object upright first, since an interrupted strike may have left it leaning.
    root->GetTransform().SetRotation(start);
    const glm::vec3 at = root->GetTransform().Position();
    // Both poses are fixed here from the position at the strike; a striker who walks on does not
    // bend the animation.
    const glm::quat away = Tilt(at, striker, kTiltAway), back = Tilt(at, striker, kTiltBack);
    co_await SkewRoutine(root, 0.15f, start, away, EaseType::easeOut_x2);
    co_await SkewRoutine(root, 0.2f, away, back, EaseType::easeInOut_x2);
    co_await SkewRoutine(root, 0.1f, back, start, EaseType::easeIn_x2);
    _hitRoutine = {};
}

engine::Routine TreeDeposit::SkewRoutine(engine::SceneObject* root, float animTime, glm::quat from, glm::quat to, EaseType easing) {
    auto& clock = GetRuntime().Time();
    auto& t = root->GetTransform();
    for (float remaining = animTime; remaining > 0.f;) {
        remaining -= clock.DeltaTime();
        t.SetRotation(DepositHitSteps::Nlerp(from, to, DepositHitSteps::Progress(remaining, animTime, easing)));
        co_await engine::NextFrame{};
    }
    // Ends exactly on the pose that the next step takes as its start.
    t.SetRotation(to);
}

}  // namespace campfire

/*
 * Plays a stone's reaction to a strike: particles, then three timed steps of scale and position
 * run one after another in a routine. A new strike stops the running routine and starts afresh.
 * Derived kinds can swap the steps or switch off the movement.
 */
#include "world/deposits/StoneDeposit.h"

#include "engine/time/FrameClock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/deposits/BasicResourceVisuals.h"
#include "world/deposits/DepositHitSteps.h"

namespace campfire {

namespace {
// Each step starts where the last one ended, 0.32 s in all. Half way along the second step's curve
// the height scale is 0.8 + 0.4 * 0.5 = 1 and the lift 0.125.
constexpr StoneDeposit::Step kStoneSteps[3] = {
    {{1.1f, 0.8f, 1.1f}, {0.f, 0.f, 0.f}, 0.07f, EaseType::easeOut_x2},
    {{0.9f, 1.2f, 0.9f}, {0.f, 0.25f, 0.f}, 0.15f, EaseType::easeInOut_x2},
    {{1.f, 1.f, 1.f}, {0.f, 0.f, 0.f}, 0.1f, EaseType::easeIn_x2},
};
}  // namespace

const StoneDeposit::Step* StoneDeposit::Steps() const { return kStoneSteps; }

void StoneDeposit::OnAnimationHitBy(engine::Component* /*unit*/) {
    if (!_visuals) return;
    _visuals->PlayHitPartickles();
    engine::SceneObject* root = _visuals->CurrentObject();
    if (!root) return;
    StopRoutine(_hitRoutine);
    _hitRoutine = StartRoutine([this, root]() { return HitAnimRoutine(root); });
}

engine::Routine StoneDeposit::HitAnimRoutine(engine::SceneObject* root) {
    // A strike that cut off an earlier one finds the object squashed or lifted; without this reset
    // the first step would start from that pose.
    root->GetTransform().SetLocalScale(glm::vec3(1.f));
    root->GetTransform().SetLocalPosition(glm::vec3(0.f));
    for (int i = 0; i < 3; ++i) {
        const Step& s = Steps()[i];
        co_await SquiushRoutine(root, s.Time, s.Scale, s.Position, s.Easing);
    }
    // Clearing the handle is what makes IsHitAnimating false again.
    _hitRoutine = {};
}

engine::Routine StoneDeposit::SquiushRoutine(engine::SceneObject* root, float animTime, glm::vec3 scale, glm::vec3 position, EaseType easing) {
    auto& clock = GetRuntime().Time();
    auto& t = root->GetTransform();
    const glm::vec3 fromScale = t.LocalScale(), fromPosition = t.LocalPosition();
    const bool moves = MovesPosition();
    for (float remaining = animTime; remaining > 0.f;) {
        remaining -= clock.DeltaTime();
        const float k = DepositHitSteps::Progress(remaining, animTime, easing);
        t.SetLocalScale(fromScale + (scale - fromScale) * k);
        if (moves) t.SetLocalPosition(fromPosition + (position - fromPosition) * k);
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target, whatever the last frame's length, so no error carries into the
    // next step.
    t.SetLocalScale(scale);
    if (moves) t.SetLocalPosition(position);
}

}  // namespace campfire

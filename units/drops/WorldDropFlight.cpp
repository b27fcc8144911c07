/*
 * Moves a drop in three stages: a jump out of its owner, a rest, and a flight into the receiver.
 * Launch keeps the routine handle in the drop and wraps the callback, while Run does the movement
 * and asks ReceiverPosition for the goal in each flight frame.
 */
#include "units/drops/WorldDropFlight.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "ui/tweens/Ease.h"
#include "units/core/Unit.h"

namespace campfire {

void WorldDropFlight::Launch(engine::Component& drop, engine::RoutineHandle& routine, Unit* owner, glm::vec3 offset,
                             float delay, std::function<void()> callback) {
    drop.StopRoutine(routine);
    // The handle is captured by reference, so it must outlive the flight; the drops pass their own
    // member.
    routine = drop.StartRoutine([&drop, &routine, owner, offset, delay, callback = std::move(callback)]() mutable {
        return Run(drop, owner, offset, delay, [&routine, callback = std::move(callback)] {
            // With the handle already empty, the callback may launch the drop again without
            // stopping the routine it is running in.
            routine = {};
            if (callback) callback();
        });
    });
}

glm::vec3 WorldDropFlight::ReceiverPosition(Unit* owner) {
    if (!owner) return glm::vec3(0.f);
    const UnitAiVariables* vars = owner->AiVariables();
    Unit* receiver = vars && vars->LastAttackedBy ? vars->LastAttackedBy : owner;
    return receiver->Position();
}

engine::Routine WorldDropFlight::Run(engine::Component& drop, Unit* owner, glm::vec3 offset, float delay, std::function<void()> callback) {
    auto& t = drop.GetTransform();
    const glm::vec3 start = owner ? owner->Position() : t.Position();
    const glm::vec3 target = start + offset;
    t.SetPosition(start);
    auto& runtime = drop.GetRuntime();
    engine::anim::Tween jump = runtime.Tweens().Jump(t, target, kJumpPower, kJumps, kJumpTime);
    jump.SetEase(engine::anim::EaseCurve::InSine);
    co_await jump;
    co_await engine::WaitSeconds{kRestTime};
    // The delay adds to the rest: 0.5 gives 0.83 seconds on the spot.
    if (delay > 0.f) co_await engine::WaitSeconds{delay};
    auto& clock = runtime.Time();
    for (float elapsed = 0.f;;) {
        co_await engine::NextFrame{};
        elapsed += clock.DeltaTime();
        const float p = std::clamp(Ease::Do(elapsed / kFlyTime, EaseType::easeIn_x2), 0.f, 1.f);
        // Blends from the fixed landing spot to the receiver's current place. With p at 0.25 and
        // the receiver 4 units away, the drop is 1 unit along; the clamp makes a late last frame
        // end exactly on the receiver.
        t.SetPosition(target + p * (ReceiverPosition(owner) - target));
        if (elapsed >= kFlyTime) break;
    }
    if (callback) callback();
}

}  // namespace campfire

/*
 * Keeps a unit idling by swapping random animations on a countdown in frame time, and its update
 * never finishes by itself.
 */
#include "units/ai/tasks/campfire/IdleAtCampfire.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/random/Random.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {

void IdleAtCampfire::OnStart() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Emoji) modules->Emoji->ShowBubble(eBubbleType::Sleeping);
}

engine::bt::TaskStatus IdleAtCampfire::OnUpdate() {
    engine::Runtime& runtime = Owner()->GetRuntime();
    if (timer <= 0.f) {
        UnitControllers* modules = Controllers();
        // The pick indexes the array directly, so this relies on Range leaving out its upper
        // bound: 0 to 2 for three states.
        const int pick = runtime.GetRandom().Range(0, static_cast<int>(IDLE_ANIMS.size()));
        if (modules && modules->Animate) modules->Animate->SetState(IDLE_ANIMS[static_cast<std::size_t>(pick)]);
        timer = runtime.GetRandom().Range(kMinAnimTime, kMaxAnimTime);
    }
    // The frame that picks an animation counts against it too: 10 s drawn at a 0.02 s frame leaves
    // 9.98 s.
    timer -= runtime.Time().DeltaTime();
    return engine::bt::TaskStatus::Running;
}

void IdleAtCampfire::OnEnd() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Emoji) modules->Emoji->HideBubble();
}

}  // namespace campfire

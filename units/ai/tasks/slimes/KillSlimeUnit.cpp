/*
 * Plays the destroy sound when there is an audio service, then kills the unit, and succeeds within
 * one update even if either is absent.
 */
#include "units/ai/tasks/slimes/KillSlimeUnit.h"

#include "core/audio/AudioService.h"
#include "units/ai/UnitAiContext.h"
#include "units/core/Unit.h"

namespace campfire {

engine::bt::TaskStatus KillSlimeUnit::OnUpdate() {
    UnitAiContext* context = Context();
    if (context && context->AudioService) context->AudioService->PlaySound(eSoundType::SlimeDestroy);
    if (Unit* unit = GetUnit()) unit->KillUnit();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Succeeds only for a mobile deposit that reports itself dead; no target, or a target of another
 * kind, gives the same failure as a live animal.
 */
#include "units/ai/tasks/gathering/IsMobileResourceDead.h"

#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "world/deposits/MobileResourceDeposit.h"

namespace campfire {

engine::bt::TaskStatus IsMobileResourceDead::OnUpdate() {
    constexpr auto S = engine::bt::TaskStatus::Success;
    constexpr auto F = engine::bt::TaskStatus::Failure;
    MobileResourceDeposit* view = GatheringTargets::MobileDeposit(*this);
    return view && view->IsDead() ? S : F;
}

}  // namespace campfire

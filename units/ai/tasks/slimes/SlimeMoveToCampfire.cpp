#include "units/ai/tasks/slimes/SlimeMoveToCampfire.h"

#include <limits>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/scene/SceneObject.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/slimes/SlimeTasks.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

using engine::bt::TaskStatus;

void SlimeMoveToCampfire::OnStart() {
    _status = TaskStatus::Inactive;
    _waitedForPath = 0.f;
}

// A slime still in its jump out of the portal sets off once it has landed.
void SlimeMoveToCampfire::Begin() {
    _status = TaskStatus::Failure;
    MapFacility* campfire = SlimeTasks::Campfire(*this);
    Unit* unit = GetUnit();
    UnitControllers* modules = Controllers();
    if (!campfire || !unit || !modules || !modules->Move) return;
    InteractionPoints* points = SlimeTasks::CampfirePoints(*this);
    UnitMove& move = *modules->Move;
    move.SetMoveSpeedModifier(1.f);
    const UnitAiContext* context = Context();
    const bool tutorial = context && context->MapSlimesModel && context->MapSlimesModel->SlimesTutorialRunning();
    if (SlimeTasks::IsFlying(*this)) {
        _target = points ? points->GetClosestSpot(unit->Position()) : campfire->Position();
        move.LookSmoothTime(_target, kTurnTime);
        move.MoveToPosition(_target, false, nullptr);
    } else {
        _target = !points ? campfire->Position() : tutorial ? points->GetClosestSpot(unit->Position()) : points->GetRandomSpot();
        // A slime rebuilt as the map loads may stand before the mesh is there: it waits a little.
        // With no whole path after that it walks the mesh as far as it leads (the reachable point
        // nearest the spot), never straight across what stands between; with no mesh under it at
        // all it keeps waiting and asks again.
        if (!move.CanReachDestination(_target)) {
            _waitedForPath += unit->GetRuntime().Time().DeltaTime();
            const bool partWay = _waitedForPath >= kPathWait && move.GetDistanceOnNavmesh(_target) < std::numeric_limits<float>::max();
            if (!partWay) {
                if (_waitedForPath >= kPathWait) _waitedForPath = 0.f;
                _status = TaskStatus::Inactive;
                return;
            }
        }
        if (!move.MoveToPositionByNavmesh(_target, false, false, nullptr)) return;
    }
    if (modules->Animate) modules->Animate->SetState(eAnimState::Walk);
    _status = TaskStatus::Running;
}

TaskStatus SlimeMoveToCampfire::OnUpdate() {
    if (_status == TaskStatus::Inactive) {
        Unit* unit = GetUnit();
        if (unit && unit->GetRuntime().Tweens().IsTweening(&unit->Object().GetTransform())) return TaskStatus::Running;
        Begin();
        if (_status == TaskStatus::Inactive) return TaskStatus::Running;
    }
    if (_status == TaskStatus::Failure) return TaskStatus::Failure;
    _status = SlimeTasks::PollMove(*this);
    return _status;
}

}  // namespace campfire

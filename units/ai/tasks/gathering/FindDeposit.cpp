/*
 * Spreads a deposit search over several frames. OnStart fills the candidate list and resets the
 * search, OnUpdate waits out the delay and then walks the list from _index, remembering the
 * nearest deposit and the nearest one without units, and Choose turns the result into the unit's
 * target.
 */
#include "units/ai/tasks/gathering/FindDeposit.h"

#include "config/eFacilityType.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"

namespace campfire {

using engine::bt::TaskStatus;

void FindDeposit::OnStart() {
    _assignedResourceType = GatheringTargets::AssignedResource(*this);
    UnitAiContext* context = Context();
    // Level 1 stands in when the map has no campfire.
    int campfireLevel = 1;
    if (context && context->MapFacilitiesModel)
        if (MapFacility* campfire = context->MapFacilitiesModel->GetFacility(eFacilityType::CampFire)) campfireLevel = campfire->Level();
    if (context && context->MapDepositesModel)
        context->MapDepositesModel->GetDepositesWithLevel(_cache, _assignedResourceType, campfireLevel);
    else
        _cache.clear();
    _closestFromCache = nullptr;
    _closestEmptyFromCache = nullptr;
    _closestDistance = std::numeric_limits<float>::max();
    _closestEmptyDistance = std::numeric_limits<float>::max();
    _index = 0;
    _limit = LIMIT;
    _randomDelay = Owner()->GetRuntime().GetRandom().Range(0.f, kMaxRandomDelay);
}

TaskStatus FindDeposit::OnUpdate() {
    if (_randomDelay > 0.f) {
        _randomDelay -= GatheringTargets::DeltaTime(*this);
        // The update that uses up the delay still returns here, so measuring starts one update
        // later.
        return TaskStatus::Running;
    }
    UnitControllers* modules = Controllers();
    while (_index < _cache.size()) {
        // Checked before an entry is taken, so none is skipped between frames. Seven candidates
        // are handled as 3, 3 and 1, and the third update also chooses.
        if (_limit <= 0) {
            _limit = LIMIT;
            return TaskStatus::Running;
        }
        --_limit;
        MapDeposit* deposit = _cache[_index++];
        // A deposit that cannot be collected has already used up one of the frame's steps.
        if (!deposit->CanCollectResource(_assignedResourceType)) continue;
        const float distance = modules && modules->Move ? modules->Move->GetDistanceOnNavmesh(deposit->Position())
                                                        : std::numeric_limits<float>::max();
        // The strict comparison keeps the earlier of two equally near deposits. Without a move
        // module the distance is the float maximum, so neither candidate is ever set and Choose
        // falls back to the model's own deposit.
        if (distance < _closestDistance) {
            _closestDistance = distance;
            _closestFromCache = deposit;
        }
        if (!deposit->HasAnyUnit() && distance < _closestEmptyDistance) {
            _closestEmptyDistance = distance;
            _closestEmptyFromCache = deposit;
        }
    }
    _limit = LIMIT;
    return Choose();
}

TaskStatus FindDeposit::Choose() {
    UnitAiContext* context = Context();
    MapDeposit* first = context && context->MapDepositesModel ? context->MapDepositesModel->GetDeposit(_assignedResourceType) : nullptr;
    UnitAiVariables* vars = Variables();
    // The model's own deposit is required even when the search found a better one; without it the
    // task fails.
    if (!first || !vars) return TaskStatus::Failure;
    MapDeposit* chosen = first;
    // A deposit without units wins at any distance: a free one at 40 beats a busy one at 10.
    if (_closestEmptyFromCache) {
        chosen = _closestEmptyFromCache;
    } else if (_closestFromCache) {
        UnitControllers* modules = Controllers();
        const float toFirst = modules && modules->Move ? modules->Move->GetDistanceOnNavmesh(first->Position())
                                                       : std::numeric_limits<float>::max();
        // With all candidates busy, the nearest replaces the model's deposit only if strictly
        // closer: 10 against 15 switches, 15 against 15 does not.
        if (_closestDistance < toFirst) chosen = _closestFromCache;
    }
    IDepositView* view = chosen->View();
    IInteractable* target = view ? view->Interactable() : nullptr;
    if (!target) return TaskStatus::Failure;
    vars->TargetInteractable = target;
    return TaskStatus::Success;
}

}  // namespace campfire

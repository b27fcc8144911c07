/*
 * Moves a unit to the campfire within one update: it finds the facility and its view, picks a
 * landing spot, moves the unit, then plays smoke at both ends. The unit's stored target is neither
 * read nor changed.
 */
#include "units/ai/tasks/campfire/TeleportToCampfire.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/campfire/SmokePuff.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitMove.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/interactions/IInteractable.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

engine::bt::TaskStatus TeleportToCampfire::OnUpdate() {
    const UnitAiContext* context = Context();
    Unit* unit = GetUnit();
    const MapFacility* campfire = context && context->MapFacilitiesModel ? context->MapFacilitiesModel->GetFacility(eFacilityType::CampFire) : nullptr;
    auto* view = campfire ? dynamic_cast<IInteractable*>(campfire->View()) : nullptr;
    if (!unit || !view) return engine::bt::TaskStatus::Failure;

    const InteractionPoints* points = view->GetInteractionPoints();
    // The points hand out the world origin when none is free: the fire itself is the better spot.
    const glm::vec3 to = points && points->HasFreeInteractionPoint() ? points->GetRandomFreePointPosition()
                                                                    : campfire->View()->GetTransform().Position();
    // Copied before the move; read afterwards, it would put both puffs at the landing spot.
    const glm::vec3 from = unit->Position();
    // The move module makes the jump when the unit has one; the transform is set directly only
    // without it.
    if (unit->Controllers().Move)
        unit->Controllers().Move->TeleportTo(to);
    else
        unit->GetTransform().SetPosition(to);

    engine::Runtime& runtime = Owner()->GetRuntime();
    // The context needs no further check, since a view was found through it.
    IPoolService* pool = context->Pool;
    SmokePuff::Play(pool, context->ConfigsProviderService, runtime, from);
    SmokePuff::Play(pool, context->ConfigsProviderService, runtime, to);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire

/*
 * Gives attackers one fixed point, captured from the transform at Init, so it does not follow
 * later movement; before Init a request returns no point.
 */
#include "pickaxe/units/UnitInteractionsEnemyPickaxe.h"

#include "engine/scene/Transform.h"

namespace campfire {

void UnitInteractionsEnemyPickaxe::Init(Unit* unit) {
    UnitInteractions::Init(unit);
    InteractionPointData point(*this);
    point.InteractPoint = GetTransform().Position();
    point.InteractObject = point.InteractPoint;
    _point = point;
}

std::optional<InteractionPointData> UnitInteractionsEnemyPickaxe::RequestInteractionPoint(const glm::vec3& /*origin*/) { return _point; }

}  // namespace campfire

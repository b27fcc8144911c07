#include "world/deposits/BasicResourceDeposit.h"

#include "engine/assets/ComponentFields.h"
#include "world/map/ComponentEnumField.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/ResourceDepositContext.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

void BasicResourceDeposit::ReadFields(BasicResourceDeposit& c, const engine::ComponentFields& f) {
    ComponentEnumField::ReadEnum(f, "_depositType", c._depositType);
    f.Read("_uniqId", c._uniqId);
    f.Read("_zone", c._zone);
    f.ReadRef("_interactionPoints", c._interactionPoints);
}

glm::vec3 BasicResourceDeposit::WorldPosition() const { return GetTransform().Position(); }

bool BasicResourceDeposit::HasFreeSpot() const { return _interactionPoints && _interactionPoints->HasFreeInteractionPoint(); }
bool BasicResourceDeposit::HasAnyUnit() const { return _interactionPoints && _interactionPoints->HasAnyUnitAssigned(); }

void BasicResourceDeposit::Start() {
    if (!_interactionPoints) _interactionPoints = GetComponent<InteractionPoints>();
    if (!_context) {
        engine::log::Warning("DEPOSITS :: " + Object().Path() + " is not listed by the map's initialiser; it stays inert");
        return;
    }
    _deposit = _context->Deposites.RegisterDeposite(_depositType, _zone, _uniqId, this);
}

void BasicResourceDeposit::OnDestroy() {
    if (_context && _deposit) _context->Deposites.UnregisterDeposite(_depositType, _zone, _uniqId, this);
    _deposit = nullptr;
}

}  // namespace campfire

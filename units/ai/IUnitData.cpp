/*
 * Walks from a task to its tree, then to the unit and its modules, context or variables, passing
 * null on at each missing step.
 */
#include "units/ai/IUnitData.h"

#include "units/ai/UnitBehaviorTree.h"
#include "units/core/Unit.h"

namespace campfire {

UnitBehaviorTree* IUnitData::OwnerUnit() const {
    if (!_ownerUnit) _ownerUnit = dynamic_cast<UnitBehaviorTree*>(Owner());
    return _ownerUnit;
}

// Can be null even in a unit's tree: the unit is set by StartController and cleared by
// StopController.
Unit* IUnitData::GetUnit() const {
    UnitBehaviorTree* tree = OwnerUnit();
    return tree ? tree->GetUnit() : nullptr;
}

UnitControllers* IUnitData::Controllers() const {
    Unit* unit = GetUnit();
    return unit ? &unit->Controllers() : nullptr;
}

UnitAiContext* IUnitData::Context() const {
    UnitBehaviorTree* tree = OwnerUnit();
    return tree ? &tree->AiContext : nullptr;
}

UnitAiVariables* IUnitData::Variables() const {
    UnitBehaviorTree* tree = OwnerUnit();
    return tree ? tree->Variables() : nullptr;
}

}  // namespace campfire

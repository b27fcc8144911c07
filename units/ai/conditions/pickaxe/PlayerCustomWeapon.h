#pragma once

#include "base/enums/ePickaxeItems.h"
#include "units/ai/AUnitCondition.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Holds while the weapon in the unit's hand is `requiredItem`; Undefined matches an empty hand.
class PlayerCustomWeapon : public AUnitCondition {
public:
    static void ReadFields(PlayerCustomWeapon& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    ePickaxeItems requiredItem = ePickaxeItems::Undefined;
};

}  // namespace campfire

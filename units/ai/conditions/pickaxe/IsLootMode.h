#pragma once

#include "base/enums/ePickaxeLootStage.h"
#include "units/ai/AUnitCondition.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Holds during a loot run whose stage is `_lootState` (Undefined matches only Undefined).
class IsLootMode : public AUnitCondition {
public:
    static void ReadFields(IsLootMode& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    ePickaxeLootStage _lootState = ePickaxeLootStage::Undefined;
};

}  // namespace campfire

#pragma once

#include "base/enums/ePickaxeBattleResult.h"
#include "units/ai/AUnitCondition.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Holds while the boss fight's result is `_result`.
class BattleResult : public AUnitCondition {
public:
    static void ReadFields(BattleResult& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    ePickaxeBattleResult _result = ePickaxeBattleResult::Undefined;
};

}  // namespace campfire

#pragma once

#include "base/enums/ePickaxeBossStage.h"
#include "units/ai/AUnitCondition.h"

namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Holds during a boss fight, at any stage when `_currentStage` is Undefined, else at that one.
class IsBossMode : public AUnitCondition {
public:
    static void ReadFields(IsBossMode& t, engine::bt::TaskFields& f);

    engine::bt::TaskStatus OnUpdate() override;

    ePickaxeBossStage _currentStage = ePickaxeBossStage::Undefined;
};

}  // namespace campfire

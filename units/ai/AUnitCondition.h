#pragma once

#include "engine/bt/Task.h"
#include "units/ai/IUnitData.h"

namespace campfire {

// Base of every game condition of a unit's tree.
class AUnitCondition : public engine::bt::Conditional, public IUnitData {
public:
    engine::bt::BehaviourTree* Owner() const override { return &engine::bt::Task::Owner(); }
    IUnitData& Data() { return *this; }
};

}  // namespace campfire

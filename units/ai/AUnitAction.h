#pragma once

#include "engine/bt/Task.h"
#include "units/ai/IUnitData.h"

namespace campfire {

// Base of every game action of a unit's tree.
class AUnitAction : public engine::bt::Action, public IUnitData {
public:
    engine::bt::BehaviourTree* Owner() const override { return &engine::bt::Task::Owner(); }
    IUnitData& Data() { return *this; }
};

}  // namespace campfire

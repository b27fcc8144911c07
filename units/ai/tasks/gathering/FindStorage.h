#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Heads the unit for the storage building. Decided at start; fails on a map without one.
class FindStorage : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace campfire

#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Walks the unit on the navigation mesh to the blackboard's TargetPosition. Fails, moving
// nothing, when the mesh has no path there.
class MoveToPosition : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace campfire

#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Walks the unit on the navigation mesh to the stand point it claimed. Fails without a claimed
// point, or when the mesh has no path there.
class MoveToPoint : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace campfire

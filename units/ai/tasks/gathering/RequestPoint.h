#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

// Claims the free stand point of the unit's target nearest to the unit, giving back the one it
// held. Decided at start.
class RequestPoint : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace campfire

#pragma once

#include "base/enums/eResourceItem.h"
#include "units/ai/AUnitAction.h"

namespace campfire {

class StorageFacility;

// Hands the carried load in at the storage building after a short pause: the stack flies into
// the building, the resources model gains it, and a "+N" label rises a quarter of the way from
// the unit to the building.
class StoreCollected : public AUnitAction {
public:
    static constexpr float kStoreTime = 0.1f;
    static constexpr float kLabelHeight = 4.f;
    static constexpr float kLabelDelay = 0.25f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    void ShowLabel(eResourceItem resource, int count);

    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
    StorageFacility* _storageView = nullptr;
    float _timeToStore = 0.f;
};

}  // namespace campfire

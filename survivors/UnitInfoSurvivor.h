#pragma once

#include <cstdint>

#include "units/core/UnitInfo.h"

namespace campfire {

class SurvivorsModel;

// A survivor unit answers from its survivor: its state, its assignment, and alive while the
// survivor is unlocked and not waiting to be spawned.
class UnitInfoSurvivor : public UnitInfo {
public:
    void Set(const SurvivorsModel* survivors, std::int32_t survivorId) {
        _survivors = survivors;
        _survivorId = survivorId;
    }

    bool IsAlive() const override;
    eState UnitState() const override;
    eResourceItem AssignedResource() const override;
    std::int32_t SurvivorId() const { return _survivorId; }

private:
    const SurvivorsModel* _survivors = nullptr;
    std::int32_t _survivorId = 0;
};

}  // namespace campfire

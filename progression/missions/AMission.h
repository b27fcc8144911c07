#pragma once

#include <cstdint>

#include "progression/missions/MissionsModelSave.h"

namespace campfire {

// A running mission over its save entry. The kinds of mission derive from it.
class AMission {
public:
    explicit AMission(MissionSave& save) : _save(save) {}
    virtual ~AMission() = default;

    std::int32_t MissionID() const { return _save.Id; }
    bool IsCompleted() const { return _save.MissionParameters.IsCompleted; }

protected:
    MissionSave& _save;
};

}  // namespace campfire

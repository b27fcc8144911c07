#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "progression/missions/MissionConfig.h"
#include "ui/components/ASingletonObject.h"

namespace campfire {

// The texts and icons of the mission kinds.
class MissionsConfig : public ASingletonObject<MissionsConfig> {
public:
    std::vector<MissionConfig> Missions;

    void ReadFields(JsonFieldReader& r) { r.Read("Missions", Missions); }

    // The first record of that kind, or null.
    const MissionConfig* GetMissionConfigByType(eMissionType type) const {
        for (const auto& m : Missions)
            if (m.MissionType == type) return &m;
        return nullptr;
    }
};

}  // namespace campfire

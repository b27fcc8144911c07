#pragma once

#include <cstdint>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "base/enums/eState.h"
#include "survivors/SurvivorAbilitySaveData.h"

namespace campfire {

// One castaway as saved: its state, level and experience, where it works, its abilities.
struct SurvivorSaveData {
    std::int32_t Id = 0;
    eState State = eState::Locked;
    std::int32_t Level = 1;
    std::int64_t CurrentExperience = 0;
    bool IsAssigned = false;
    eResourceItem AssignedResource = eResourceItem::Undefined;
    std::vector<SurvivorAbilitySaveData> Abilities;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("State", State);
        v("Level", Level);
        v("CurrentExperience", CurrentExperience);
        v("IsAssigned", IsAssigned);
        v("AssignedResource", AssignedResource);
        v("Abilities", Abilities);
    }
};

}  // namespace campfire

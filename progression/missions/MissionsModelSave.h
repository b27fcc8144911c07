#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// One mission of the sequence as saved.
class MissionSave {
public:
    std::int32_t Id = 0;
    double Progress = 0.0;
    bool Completed = false;

    template <class V>
    void Visit(V& v) {
        v("id", Id);
        v("prg", Progress);
        v("cmp", Completed);
    }
};

class MissionsModelSave : public ASaveData {
public:

    std::vector<MissionSave> Missions;
    std::int32_t CurrentMission = -1;  // index into Missions, -1: none running

    template <class V>
    void Visit(V& v) {
        v("ms", Missions);
        v("cur", CurrentMission);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

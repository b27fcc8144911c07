/*
 * Passes each objective's id and completion flag, and the list that holds them, to a visitor under
 * short string keys, with the base save's fields visited last.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

class ObjectiveSaveData {
public:
    std::int32_t ObjectiveID = 0;
    bool Completed = false;

    template <class V>
    void Visit(V& v) {
        v("id", ObjectiveID);
        v("done", Completed);
    }
};

class MapObjectivesModelSave : public ASaveData {
public:

    std::vector<ObjectiveSaveData> Objectives;

    template <class V>
    void Visit(V& v) {
        v("obj", Objectives);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

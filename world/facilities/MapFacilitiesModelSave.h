/*
 * Carries the facility list through saving: a visitor gets it under "facilities" first, then the
 * base save data.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/saves/ASaveData.h"
#include "world/facilities/FacilitySaveData.h"

namespace campfire {

struct MapFacilitiesModelSave : ASaveData {
    std::vector<std::shared_ptr<FacilitySaveData>> Facilities;

    template <class V>
    void Visit(V& v) {
        v("facilities", Facilities);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>

#include "config/eFacilityType.h"

namespace campfire {

// One facility's level; keyed by type, shared by all maps.
struct FacilitySaveData {
    eFacilityType FacilityType = eFacilityType::Undefined;
    std::int32_t FacilityLevel = 0;

    template <class V>
    void Visit(V& v) {
        v("type", FacilityType);
        v("lvl", FacilityLevel);
    }
};

}  // namespace campfire

#pragma once

#include <cstdint>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/MinMaxJson.h"
#include "config/eSlimeType.h"

namespace engine {
class Random;
}

namespace campfire {

// A group of slimes that comes out of one portal one after another.
struct SlimeGroupInfo {
    std::int32_t ID = 0;
    MinMaxJson UnitsCount;
    std::vector<eSlimeType> UnitsIDs;
    std::vector<float> UnitWeight;  // parallel to UnitsIDs; pairs past the shorter list are ignored

    void ReadFields(JsonFieldReader& r) {
        r.Read("ID", ID);
        r.Read("UnitsCount", UnitsCount);
        r.Read("UnitsIDs", UnitsIDs);
        r.Read("UnitWeight", UnitWeight);
    }

    // One kind by weight among this group's own pairs; Regular for a group without pairs.
    eSlimeType GetRandomUnitType(engine::Random& random) const;
};

}  // namespace campfire

#pragma once

#include "base/json/JsonFieldReader.h"

namespace campfire {

// Settings shared by the whole region.
struct MapCommonJson {
    // Idle survivors within this radius are called into a map battle.
    float BattleSurvivorsCallRadius = 0;

    void ReadFields(JsonFieldReader& r) { r.Read("BattleSurvivorsCallRadius", BattleSurvivorsCallRadius); }
};

}  // namespace campfire

#pragma once

#include <cstdint>
#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One entry of an index-keyed sprite table.
struct SpriteIndexedSet {
    std::int32_t Index = 0;
    std::string Sprite;

    void ReadFields(JsonFieldReader& reader) {
        reader.Read("Index", Index);
        reader.Read("Sprite", Sprite);
    }
};

}  // namespace campfire

#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"

namespace campfire {

// One entry of a sprite table: a member and the sprite's asset id.
template <class E>
struct SpriteSet {
    E Type{};
    std::string Sprite;

    void ReadFields(JsonFieldReader& reader) {
        reader.ReadWith<TryEnum<E>>("Type", Type);
        reader.Read("Sprite", Sprite);
    }
};

}  // namespace campfire

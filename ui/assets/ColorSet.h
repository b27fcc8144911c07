#pragma once

#include "engine/math/Color.h"
#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"

namespace campfire {

// One entry of a colour table.
template <class E>
struct ColorSet {
    E Type{};
    engine::Color Color;

    void ReadFields(JsonFieldReader& reader) {
        reader.ReadWith<TryEnum<E>>("Type", Type);
        reader.Read("Color", Color);
    }
};

}  // namespace campfire

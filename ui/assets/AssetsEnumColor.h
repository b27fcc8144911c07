#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "ui/assets/ColorSet.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Authored colours by enumeration member; first match wins.
template <class TEnum>
class AssetsEnumColor {
public:
    std::vector<ColorSet<TEnum>> Items;

    // Transparent black when the member has no entry.
    engine::Color GetColor(TEnum key) const {
        for (const auto& item : Items)
            if (item.Type == key) return item.Color;
        return engine::Color::Clear();
    }

    void ReadFields(JsonFieldReader& reader) { reader.Read("Items", Items); }
};

}  // namespace campfire

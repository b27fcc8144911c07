#pragma once

#include <string>
#include <vector>

#include "ui/assets/SpriteSet.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Authored sprites by enumeration member. Lookups walk Items in order and take the first
// match; tables are small and read while building views.
template <class TEnum>
class AssetsEnumSprite {
public:
    std::vector<SpriteSet<TEnum>> Items;

    // The sprite id, or an empty id when the member has no entry.
    const std::string& GetSprite(TEnum key) const {
        for (const auto& item : Items)
            if (item.Type == key) return item.Sprite;
        static const std::string none;
        return none;
    }

    void ReadFields(JsonFieldReader& reader) { reader.Read("Items", Items); }
};

}  // namespace campfire

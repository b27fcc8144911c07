#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/assets/SpriteIndexedSet.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Authored sprites by plain index; first match wins.
class AssetsIndexedSprite {
public:
    std::vector<SpriteIndexedSet> Items;

    // The sprite id, or an empty id when no entry has this index.
    const std::string& GetSprite(std::int32_t index) const {
        for (const auto& item : Items)
            if (item.Index == index) return item.Sprite;
        static const std::string none;
        return none;
    }

    void ReadFields(JsonFieldReader& reader) { reader.Read("Items", Items); }
};

}  // namespace campfire

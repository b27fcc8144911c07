#pragma once

#include <string>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Asset configuration of the gear: which template draws the loot-box preview.
class GachaItemsConfig : public AAssetConfig {
public:
    std::string LootboxRendererTemplate;  // under "Templates", empty: none

    void ReadFields(JsonFieldReader& r) { r.Read("LootboxRendererTemplate", LootboxRendererTemplate); }
};

}  // namespace campfire

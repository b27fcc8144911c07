#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/PickaxeFramesIcons.h"
#include "config/PickaxeItemIcons.h"
#include "config/PickaxeRarityColors.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

// How expedition gear looks in the windows: the rarity's colour and frame, the piece's icon.
class PickaxeItemIconsConfig : public AAssetConfig {
public:
    PickaxeRarityColors RarityColors;
    PickaxeFramesIcons ItemFrames;
    PickaxeItemIcons ItemIcons;

    void ReadFields(JsonFieldReader& r) {
        r.Read("RarityColors", RarityColors);
        r.Read("ItemFrames", ItemFrames);
        r.Read("ItemIcons", ItemIcons);
    }
};

}  // namespace campfire

#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "config/eUnitStats.h"
#include "core/configs/AAssetConfig.h"
#include "ui/assets/AssetsEnumSprite.h"
#include "ui/assets/AssetsIndexedSprite.h"

namespace campfire {

// Asset configuration of shared art: the gear-preview renderer, the smoke puff, the slime portal
// and burst, the survivors' portraits by survivor id and the stats' icons.
class AssetsConfig : public AAssetConfig {
public:
    std::string GachaCharacterRenderer;  // under "Templates", empty: none
    std::string VFX_SmokeExplosion;     // under "Templates", empty: no puff
    std::string SlimePortal;            // under "Templates", empty: no portal opens
    std::string VFX_SlimeExplosion;     // under "Templates", empty: no burst
    AssetsIndexedSprite SurvivorsIcons;
    AssetsEnumSprite<eUnitStats> StatsIcons;

    void ReadFields(JsonFieldReader& r) {
        r.Read("GachaCharacterRenderer", GachaCharacterRenderer);
        r.Read("VFX_SmokeExplosion", VFX_SmokeExplosion);
        r.Read("SlimePortal", SlimePortal);
        r.Read("VFX_SlimeExplosion", VFX_SlimeExplosion);
        r.Read("SurvivorsIcons", SurvivorsIcons);
        r.Read("StatsIcons", StatsIcons);
    }
};

}  // namespace campfire

#pragma once

#include <string>
#include <vector>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Art the whole island shares: the soul unit templates, the tip and soul bursts.
class GeneralAssetsConfig : public AAssetConfig {
public:
    std::vector<std::string> Unit_Souls;
    std::string VFX_TipsExplosion;
    std::string VFX_SoulExplosion;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Unit_Souls", Unit_Souls);
        r.Read("VFX_TipsExplosion", VFX_TipsExplosion);
        r.Read("VFX_SoulExplosion", VFX_SoulExplosion);
    }
};

}  // namespace campfire

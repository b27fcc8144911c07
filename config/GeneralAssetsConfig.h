#pragma once

#include <string>
#include <vector>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Art the whole island shares: the soul unit templates and the tip effects.
class GeneralAssetsConfig : public AAssetConfig {
public:
    std::vector<std::string> Unit_Souls;
    std::string VFX_TipsExplosion;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Unit_Souls", Unit_Souls);
        r.Read("VFX_TipsExplosion", VFX_TipsExplosion);
    }
};

}  // namespace campfire

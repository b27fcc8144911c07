#pragma once

#include <string>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Asset configuration of shared templates: the gear-preview renderer.
class AssetsConfig : public AAssetConfig {
public:
    std::string GachaRendererTemplate;  // under "Templates", empty: none

    void ReadFields(JsonFieldReader& r) { r.Read("GachaRendererTemplate", GachaRendererTemplate); }
};

}  // namespace campfire

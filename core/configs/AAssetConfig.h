#pragma once

#include <string>

namespace campfire {

// Base of the asset configurations authored with the content under "Configs" (icons,
// templates, names, tuning). Each document is one object naming its class:
//     { "class": "GlobalConfig", "DisableTutorial": false, ... }
// A derived class reads its own fields in ReadFields(JsonFieldReader&) and is registered once
// in AssetConfigRegistry.
class AAssetConfig {
public:
    virtual ~AAssetConfig() = default;

    // The document's file name without extension.
    std::string Name;
};

}  // namespace campfire

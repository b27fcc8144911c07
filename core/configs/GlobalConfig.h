#pragma once

#include <cstdint>

#include "core/configs/AAssetConfig.h"
#include "ui/json/JsonFieldReader.h"

namespace campfire {

// Developer switches ("Editor settings"); the game reads none of them yet.
class GlobalConfig : public AAssetConfig {
public:
    bool DisableTutorial = false;
    bool DisableDialogs = false;
    std::int32_t FakeOfflineTime = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("DisableTutorial", DisableTutorial);
        r.Read("DisableDialogs", DisableDialogs);
        r.Read("FakeOfflineTime", FakeOfflineTime);
    }
};

}  // namespace campfire

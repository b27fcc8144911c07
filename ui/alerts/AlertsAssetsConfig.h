#pragma once

#include <string>
#include <vector>

#include "core/configs/AAssetConfig.h"
#include "ui/json/JsonFieldReader.h"

namespace campfire {

// The alert templates the game spawns at start, by path ("Windows/CustomTextAlert").
class AlertsAssetsConfig : public AAssetConfig {
public:
    std::vector<std::string> Alerts;

    void ReadFields(JsonFieldReader& r) { r.Read("Alerts", Alerts); }
};

}  // namespace campfire

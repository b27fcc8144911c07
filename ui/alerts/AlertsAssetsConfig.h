#pragma once

#include <string>
#include <vector>

#include "ui/components/ASingletonObject.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The alert templates the game spawns at start, by path ("Windows/CustomTextAlert"). One per
// game: the alerts model takes it as a data-asset singleton.
class AlertsAssetsConfig : public ASingletonObject<AlertsAssetsConfig> {
public:
    std::vector<std::string> Alerts;

    void ReadFields(JsonFieldReader& r) { r.Read("Alerts", Alerts); }
};

}  // namespace campfire

#pragma once

#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/eSlimeType.h"
#include "core/configs/AAssetConfig.h"

namespace campfire {

struct SlimeUnitData {
    eSlimeType Type = eSlimeType::Regular;
    // The unit template ("Templates/Slime_Regular").
    std::string Unit;
    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Unit", Unit);
    }
};

// The slimes' art: the unit template of each kind and the wave banner.
class SlimesConfig : public AAssetConfig {
public:
    std::string _notification;
    std::vector<SlimeUnitData> Units;

    void ReadFields(JsonFieldReader& r) {
        r.Read("_notification", _notification);
        r.Read("Units", Units);
    }

    // The template of the first entry of that kind; empty when there is none.
    const std::string& GetUnit(eSlimeType type) const {
        static const std::string none;
        for (const auto& u : Units)
            if (u.Type == type) return u.Unit;
        return none;
    }
};

}  // namespace campfire

#pragma once

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"
#include "progression/missions/eMissionRewardType.h"

namespace campfire {

// What a mission pays when claimed.
struct MissionRewardJson {
    eMissionRewardType Type = eMissionRewardType::SoftCurrency;
    eResourceItem Resource = eResourceItem::Undefined;  // for the Resource type
    double Amount = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Resource", Resource);
        r.Read("Amount", Amount);
    }
};

}  // namespace campfire

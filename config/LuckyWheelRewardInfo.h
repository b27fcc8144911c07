#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "config/eRewardClass.h"

namespace campfire {

// One slot of the wheel: a currency (Type names an eStorageItem) or a box (an eLootBoxType).
struct LuckyWheelRewardInfo {
    eRewardClass RewardClass = eRewardClass::Undefined;
    std::string Type;
    double Amount = 0.0;
    float Weight = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("RewardClass", RewardClass);
        r.Read("Type", Type);
        r.Read("Amount", Amount);
        r.Read("Weight", Weight);
    }
};

}  // namespace campfire

#pragma once

#include "base/enums/eStorageItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The extra reward of every fifth VIP video.
struct VipBonusBenefitRewardData {
    eStorageItem Type = eStorageItem::Hard;
    float Amount = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Amount", Amount);
    }
};

}  // namespace campfire

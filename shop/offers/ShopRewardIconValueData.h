#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The icon of a reward whose amount lies in [MinValue, MaxValue].
struct ShopRewardIconValueData {
    float MinValue = 0.f;
    float MaxValue = 0.f;
    std::string Icon;

    void ReadFields(JsonFieldReader& r) {
        r.Read("MinValue", MinValue);
        r.Read("MaxValue", MaxValue);
        r.Read("Icon", Icon);
    }
};

}  // namespace campfire

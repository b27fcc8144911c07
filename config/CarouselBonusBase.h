#pragma once

#include "base/json/JsonFieldReader.h"
#include "config/eCarouselBonusType.h"

namespace campfire {

// What every carousel bonus has: its kind (set by the model), its chance and how long it is offered.
struct CarouselBonusBase {
    eCarouselBonusType Type = eCarouselBonusType::Undefined;
    float Weight = 0.f;
    float Availability = 0.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Weight", Weight);
        r.Read("Availability", Availability);
    }
};

}  // namespace campfire

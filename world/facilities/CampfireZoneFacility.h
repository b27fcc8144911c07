#pragma once

#include "world/facilities/BasicFacility.h"

namespace campfire {

// The area around the fire where survivors rest and heal; registered so units find it.
class CampfireZoneFacility : public BasicFacility {
public:
    static void ReadFields(CampfireZoneFacility& c, const engine::ComponentFields& f) { ReadBaseFields(c, f); }
    eFacilityType FacilityType() const override { return eFacilityType::CampfireZone; }
};

}  // namespace campfire

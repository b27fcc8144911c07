#pragma once

#include "world/facilities/BasicFacility.h"

namespace campfire {

// The ground beside the storage where survivors drop what they carry when the building is busy.
class StorageZoneFacility : public BasicFacility {
public:
    static void ReadFields(StorageZoneFacility& c, const engine::ComponentFields& f) { ReadBaseFields(c, f); }
    eFacilityType FacilityType() const override { return eFacilityType::StorageZone; }
};

}  // namespace campfire

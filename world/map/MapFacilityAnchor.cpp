/*
 * Keeps a facility registered in MapFacilitiesModel from Start until the object is destroyed,
 * using _facilityType as the key both times, so the type must not change in between.
 */
#include "world/map/MapFacilityAnchor.h"

#include "engine/assets/ComponentFields.h"
#include "world/map/ComponentEnumField.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void MapFacilityAnchor::ReadFields(MapFacilityAnchor& c, const engine::ComponentFields& f) { ComponentEnumField::ReadEnum(f, "_facilityType", c._facilityType); }

void MapFacilityAnchor::Inject(engine::di::Injector& injector) { _facilities = &injector.Get<MapFacilitiesModel>(); }

void MapFacilityAnchor::Start() {
    if (_facilities) _registered = _facilities->RegisterFacility(_facilityType, this) != nullptr;
}

void MapFacilityAnchor::OnDestroy() {
    // A null result from RegisterFacility leaves _registered false, so an entry this anchor did
    // not make stays.
    if (_facilities && _registered) _facilities->UnregisterFacility(_facilityType);
    _registered = false;
}

}  // namespace campfire

/*
 * Ties a building's view to its record in the facilities model. OnEnable registers before it calls
 * Subscribe, so subclasses find the record there; Start then sets up the look, and OnDisable gives
 * the record up.
 */
#include "world/facilities/BasicFacility.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/FacilityVisuals.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {

void BasicFacility::ReadBaseFields(BasicFacility& c, const engine::ComponentFields& f) {
    f.Read("ZoneIndex", c._zoneIndex);
    f.ReadRef("_interactionPoints", c._interactionPoints);
    f.ReadRef("_levelVisuals", c._levelVisuals);
}

void BasicFacility::Inject(engine::di::Injector& injector) { _facilities = &injector.Get<MapFacilitiesModel>(); }

void BasicFacility::OnEnable() {
    // An authored reference wins over the component on the same object.
    if (!_interactionPoints) _interactionPoints = Object().GetComponent<InteractionPoints>();
    if (_facilities) _mapFacility = _facilities->RegisterFacility(FacilityType(), this);
    Subscribe();
}

void BasicFacility::Start() {
    InitView();
    if (_levelVisuals) _levelVisuals->InitVisuals(_mapFacility);
}

void BasicFacility::OnDisable() {
    if (_facilities) _facilities->UnregisterFacility(FacilityType());
    // Unregistering destroys the record, so the pointer must not outlive it.
    _mapFacility = nullptr;
    Unsubscribe();
}

}  // namespace campfire

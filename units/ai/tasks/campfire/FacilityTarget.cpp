/*
 * Looks a facility up by type in the map model and cross-casts its view to the interactable
 * interface, turning each missing step into null.
 */
#include "units/ai/tasks/campfire/FacilityTarget.h"

#include "engine/scene/Component.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/interactions/IInteractable.h"

namespace campfire {

IInteractable* FacilityTarget::Find(const MapFacilitiesModel* facilities, eFacilityType type) {
    const MapFacility* facility = facilities ? facilities->GetFacility(type) : nullptr;
    return facility ? dynamic_cast<IInteractable*>(facility->View()) : nullptr;
}

}  // namespace campfire

#pragma once

#include "config/eFacilityType.h"

namespace campfire {

class IInteractable;
class MapFacilitiesModel;

// The interactable view of a facility of the loaded map, as the campfire tasks aim at it.
class FacilityTarget {
public:
    // Null without the model, without such a facility, or when its view offers no stand points.
    static IInteractable* Find(const MapFacilitiesModel* facilities, eFacilityType type);
};

}  // namespace campfire

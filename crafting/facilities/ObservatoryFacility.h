#pragma once

#include "crafting/facilities/CampfireGatedFacility.h"

namespace campfire {

// Opens the observatory's timed upgrades.
class ObservatoryFacility : public CampfireGatedFacility {
protected:
    void RequestScreen(WindowsService& windows) override;
};

}  // namespace campfire

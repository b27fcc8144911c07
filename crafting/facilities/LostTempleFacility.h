#pragma once

#include "crafting/facilities/CampfireGatedFacility.h"

namespace campfire {

// Opens the lost temple's timed upgrades.
class LostTempleFacility : public CampfireGatedFacility {
protected:
    void RequestScreen(WindowsService& windows) override;
};

}  // namespace campfire

/*
 * Supplies the screen that CampfireGatedFacility::Clicked opens at the needed campfire level; the
 * level check is done there.
 */
#include "crafting/facilities/LostTempleFacility.h"

#include <memory>

#include "crafting/upgrades/LostTempleWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void LostTempleFacility::RequestScreen(WindowsService& windows) { windows.RequestWindow(std::make_shared<LostTempleWindowRequest>()); }

}  // namespace campfire

/*
 * Supplies the observatory's window request to CampfireGatedFacility, which calls it only after
 * its level check passes.
 */
#include "crafting/facilities/ObservatoryFacility.h"

#include <memory>

#include "crafting/upgrades/ObservatoryWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void ObservatoryFacility::RequestScreen(WindowsService& windows) { windows.RequestWindow(std::make_shared<ObservatoryWindowRequest>()); }

}  // namespace campfire

/*
 * Turns a request to open the campfire's upgrade into a request to the craft-upgrade model, which
 * picks the first Campfire node not yet bought; once all are bought, nothing opens.
 */
#include "crafting/upgrades/CampfireUpgradeWindow.h"

#include "config/eCraftUpgradeType.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"

namespace campfire {

CampfireUpgradeWindow::CampfireUpgradeWindow(engine::di::Injector& injector) : _upgrades(injector.Get<CraftUpgradesModel>()) {}

void CampfireUpgradeWindow::OpenCampfireUpgradeWindow() { _upgrades.OpenCraftUpgradeWindowWithFocus(eCraftUpgradeType::Campfire); }

}  // namespace campfire

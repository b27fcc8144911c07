/*
 * Turns a tap on the building into either its own screen or an upgrade alert, depending on the
 * campfire's level. Subclasses supply only RequestScreen, and Clicked decides whether to call it.
 */
#include "crafting/facilities/CampfireGatedFacility.h"

#include <memory>

#include "engine/di/Injector.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void CampfireGatedFacility::Inject(engine::di::Injector& injector) {
    _alerts = &injector.Get<AlertsModel>();
    _windows = &injector.Get<WindowsService>();
    _facilities = &injector.Get<MapFacilitiesModel>();
}

void CampfireGatedFacility::Clicked() {
    const int level = _facilities ? _facilities->GetFacilityLevel(eFacilityType::CampFire) : 0;
    // Same as level >= 5: at 5 the test is 5 > 4 and the screen opens, at 4 the alert is raised. A
    // null _facilities counts as level 0, so it takes the alert path.
    if (level > kCampfireLevelNeeded - 1) {
        if (_windows) RequestScreen(*_windows);
        return;
    }
    if (!_alerts) return;
    auto request = std::make_shared<UpgradeCampfireAlertRequest>();
    request->CampfireLevel = kCampfireLevelNeeded;
    _alerts->RequestAlert(request);
}

}  // namespace campfire
